/*
 * Maps picture names to drawing functions and hands out finished pictures, drawing each one once
 * per set. RecipeRegistration objects fill the registry; PictureSet::picture then looks up the
 * spec, claims a slot and calls RecipeRegistry::draw, whose recipe may call back into the same set
 * for other pictures.
 */
#include "pictures/recipes.h"

#include <condition_variable>
#include <exception>
#include <stdexcept>

#include "pictures/theme.h"

namespace zc::pictures {

// Constructed on first use, so registrations at namespace scope work in whatever order the source
// files are initialised.
RecipeRegistry& RecipeRegistry::instance() {
    static RecipeRegistry registry;
    return registry;
}

// The first recipe for a name stays in force; further ones only list the name, once, among the
// duplicates.
void RecipeRegistry::add(const QString& name, Recipe recipe) {
    if (!m_recipes.emplace(name, recipe).second && !m_duplicates.contains(name)) m_duplicates << name;
}

Recipe RecipeRegistry::find(const QString& name) const {
    const auto it = m_recipes.find(name);
    return it == m_recipes.end() ? nullptr : it->second;
}

QImage RecipeRegistry::draw(const PictureSpec& spec, PictureSet& set) const {
    const Recipe recipe = find(spec.name);
    QImage img = recipe ? recipe(spec, set) : drawGenericPicture(spec);
    if (img.width() != spec.width || img.height() != spec.height)
        throw std::runtime_error(QStringLiteral("the recipe of %1 drew %2x%3, the manifest says %4x%5")
                                     .arg(spec.name).arg(img.width()).arg(img.height()).arg(spec.width).arg(spec.height)
                                     .toStdString());
    return img;
}

QStringList RecipeRegistry::names() const {
    QStringList out;
    for (const auto& [name, recipe] : m_recipes) out << name;
    return out;
}

// The mutex guards the other fields. Once done is set, the image or the error stays for later
// askers.
struct PictureSet::Slot {
    std::mutex mutex;
    std::condition_variable ready;
    bool done = false;
    QImage image;
    std::exception_ptr error;
};

PictureSet::PictureSet(const Manifest& manifest, const RecipeRegistry& registry)
    : m_manifest(manifest), m_registry(registry) {}

PictureSet::~PictureSet() = default;

QImage PictureSet::picture(const QString& name) {
    const PictureSpec* spec = m_manifest.find(name);
    if (!spec) throw std::runtime_error("the picture manifest has no " + name.toStdString());
    std::shared_ptr<Slot> slot;
    bool mine = false;
    {
        std::lock_guard lock(m_mutex);
        auto& entry = m_slots[name];
        if (!entry) {
            entry = std::make_shared<Slot>();
            mine = true;
        }
        slot = entry;
    }
    if (mine) {
        // The first asker draws; the lock is not held meanwhile, so other pictures go on in parallel.
        QImage image;
        std::exception_ptr error;
        try {
            // Called with no lock held, because the recipe may re-enter picture() and m_mutex is
            // not recursive. A failure is stored, so waiting and later callers get the same
            // exception.
            image = m_registry.draw(*spec, *this);
        } catch (...) {
            error = std::current_exception();
        }
        std::lock_guard lock(slot->mutex);
        slot->image = image;
        slot->error = error;
        slot->done = true;
        slot->ready.notify_all();
    }
    std::unique_lock lock(slot->mutex);
    slot->ready.wait(lock, [&] { return slot->done; });
    if (slot->error) std::rethrow_exception(slot->error);
    return slot->image;
}

RecipeRegistration::RecipeRegistration(const char* name, Recipe recipe) {
    RecipeRegistry::instance().add(QString::fromLatin1(name), recipe);
}

RecipeRegistration::RecipeRegistration(const char* first, const char* last, Recipe recipe) {
    const int a = QString::fromLatin1(first).mid(1).toInt();
    const int b = QString::fromLatin1(last).mid(1).toInt();
    // Numbers are padded to three digits: "S047" to "S058" registers twelve names, S047, S048 and
    // so on.
    for (int n = a; n <= b; ++n) RecipeRegistry::instance().add(QStringLiteral("S%1").arg(n, 3, 10, QLatin1Char('0')), recipe);
}

}  // namespace zc::pictures
