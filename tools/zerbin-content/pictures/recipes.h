#pragma once
// The recipe registry: which function draws which picture of the manifest.
//
// A recipe draws one whole picture (the whole strip for a frame strip) at its manifest size. A recipe file
// registers its functions at namespace scope, and the build picks up every recipes_*.cpp of this folder:
//
//   // tools/zerbin-content/pictures/recipes_book.cpp
//   namespace zc::pictures {
//   namespace { QImage drawZerbinBackground(const PictureSpec& spec, PictureSet& set) { … } }
//   ZC_PICTURE_RECIPE("S059", drawZerbinBackground);
//   ZC_PICTURE_RECIPES("S047", "S058", drawSayingsBackground);  // one function for a run of names
//   }
//
// A picture without a recipe is drawn by drawGenericPicture (theme.h), so the library is always complete.
// Registering a name twice is a fault that the builder reports before drawing anything.
//
// A recipe may use another picture of the same build through its PictureSet, e.g. a button strip whose frames
// sit on the exact pixels of the background around the button: set.region("S098", layout::TMainForm::ZerbinImg).
// Each picture is drawn once per set and shared; a recipe must not (directly or not) ask for its own picture.
// Convention: strips and panels may ask for backgrounds, backgrounds never ask for strips.

#include <QImage>
#include <QString>
#include <QStringList>

#include <QRect>

#include <map>
#include <memory>
#include <mutex>

#include "pictures/manifest.h"

namespace zc::pictures {

class PictureSet;
using Recipe = QImage (*)(const PictureSpec& spec, PictureSet& set);

class RecipeRegistry {
public:
    // The registry every recipe file registers with.
    static RecipeRegistry& instance();
    // An empty registry of one's own (tests).
    RecipeRegistry() = default;

    void add(const QString& name, Recipe recipe);
    // nullptr when the picture has no specific recipe.
    Recipe find(const QString& name) const;
    // Draws the picture with its recipe (or the generic one) and checks the result has the manifest size.
    // Throws std::runtime_error naming the picture when it does not.
    QImage draw(const PictureSpec& spec, PictureSet& set) const;
    // Names registered more than once (empty when all is well).
    const QStringList& duplicates() const { return m_duplicates; }
    // Every name with a specific recipe, in order.
    QStringList names() const;

private:
    std::map<QString, Recipe> m_recipes;
    QStringList m_duplicates;
};

// The pictures of one build: each drawn on first request (by whichever thread asks first; others asking for
// the same picture wait for it) and kept. Safe to use from several threads.
class PictureSet {
public:
    explicit PictureSet(const Manifest& manifest, const RecipeRegistry& registry = RecipeRegistry::instance());
    ~PictureSet();

    const Manifest& manifest() const { return m_manifest; }
    // The whole picture. Throws std::runtime_error for a name the manifest does not list.
    QImage picture(const QString& name);
    // A copy of `area` of that picture.
    QImage region(const QString& name, const QRect& area) { return picture(name).copy(area); }

private:
    struct Slot;
    const Manifest& m_manifest;
    const RecipeRegistry& m_registry;
    std::mutex m_mutex;
    std::map<QString, std::shared_ptr<Slot>> m_slots;
};

struct RecipeRegistration {
    RecipeRegistration(const char* name, Recipe recipe);
    // Every name from `first` to `last` ("S047" … "S058"), inclusive.
    RecipeRegistration(const char* first, const char* last, Recipe recipe);
};

}  // namespace zc::pictures

#define ZC_PICTURE_CONCAT2(a, b) a##b
#define ZC_PICTURE_CONCAT(a, b) ZC_PICTURE_CONCAT2(a, b)
#define ZC_PICTURE_RECIPE(name, function) \
    static const ::zc::pictures::RecipeRegistration ZC_PICTURE_CONCAT(zcPictureRecipe_, __LINE__){name, function}
#define ZC_PICTURE_RECIPES(first, last, function) \
    static const ::zc::pictures::RecipeRegistration ZC_PICTURE_CONCAT(zcPictureRecipe_, __LINE__){first, last, function}
