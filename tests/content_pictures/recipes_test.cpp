// Recipes of the shell and menu pictures: the registry's rules, the panorama's loop, the mask's openings over
// the main menu's buttons, and hover and pressed frames that differ from the resting look the background draws.

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/layout/main_form_layout.h"
#include "app/layout/options_form_layout.h"
#include "menus/layout/emam_kavrel_form_layout.h"
#include "menus/layout/map_form_layout.h"
#include "menus/layout/maqeel_form_layout.h"
#include "menus/layout/tataboq1_form_layout.h"
#include "menus/layout/vaha_form_layout.h"
#include "pictures/recipes.h"
#include "pictures_test_util.h"

namespace zc::pictures {
namespace {

using testing::frame;
using testing::meanDifference;
using testing::sourceManifest;

// Fonts are loaded once before the first test of the suite, ahead of any drawing. The PictureSet
// is a member and so is built anew for each test, while the manifest behind it is shared.
class PictureRecipes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::useFonts(); }
    PictureSet m_set{sourceManifest()};
    // Dereferences the result of find without a check, so the name must be a row of the manifest.
    const PictureSpec& spec(const char* name) { return *sourceManifest().find(QString::fromLatin1(name)); }
    QImage picture(const char* name) { return m_set.picture(QString::fromLatin1(name)); }
};

TEST_F(PictureRecipes, EveryNameIsRegisteredOnceAndListedInTheManifest) {
    EXPECT_TRUE(RecipeRegistry::instance().duplicates().isEmpty()) << RecipeRegistry::instance().duplicates().join(',').toStdString();
    for (const QString& name : RecipeRegistry::instance().names())
        EXPECT_NE(sourceManifest().find(name), nullptr) << name.toStdString() << " has a recipe but no manifest row";
}

// One pixel too wide, the smallest error in size that the set has to notice.
QImage wrongSize(const PictureSpec& spec, PictureSet&) { return QImage(spec.width + 1, spec.height, QImage::Format_RGB32); }
QImage rightSize(const PictureSpec& spec, PictureSet&) {
    QImage img(spec.width, spec.height, QImage::Format_RGB32);
    img.fill(Qt::red);
    return img;
}

// A local registry keeps these fake recipes out of the shared one. Adding the wrong recipe is
// accepted; the exception comes when the picture is asked for and its size is compared with the
// manifest. The second S002 is recorded as a duplicate, yet the picture can still be drawn. S999
// lies beyond the 143 rows of the manifest.
TEST_F(PictureRecipes, RegistryRefusesAPictureOfTheWrongSizeAndReportsDuplicates) {
    RecipeRegistry registry;
    registry.add(QStringLiteral("S001"), wrongSize);
    registry.add(QStringLiteral("S002"), rightSize);
    registry.add(QStringLiteral("S002"), rightSize);
    PictureSet set(sourceManifest(), registry);
    EXPECT_THROW(set.picture(QStringLiteral("S001")), std::runtime_error);
    EXPECT_EQ(set.picture(QStringLiteral("S002")).pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(registry.duplicates(), QStringList{QStringLiteral("S002")});
    EXPECT_THROW(set.picture(QStringLiteral("S999")), std::runtime_error);
}

TEST_F(PictureRecipes, GenericPicturesHaveTheirSizeAndAreNotBlank) {
    // One of each shape the generic recipe knows: a screen, a panel, a small picture, a short and a long strip.
    for (const char* name : {"S047", "S123", "S007", "S005", "S033"}) {
        SCOPED_TRACE(name);
        const PictureSpec& s = spec(name);
        const QImage img = drawGenericPicture(s);
        EXPECT_EQ(img.size(), QSize(s.width, s.height));
        // The reference is one flat colour taken from the top left pixel. A picture filled with a
        // single colour would differ from it by 0, so the threshold demands visible drawing.
        QImage flat(img.size(), QImage::Format_RGB32);
        flat.fill(img.pixel(0, 0));
        EXPECT_GT(meanDifference(img, flat), 2.0);
    }
}

TEST_F(PictureRecipes, PanoramaJoinsWithoutASeam) {
    const QImage pano = picture("S001");
    ASSERT_EQ(pano.size(), QSize(6163, 400));
    // The main menu shows the last columns followed by the first ones: the step across the join must be no
    // bigger than an ordinary step between neighbouring columns.
    const QImage last = pano.copy(pano.width() - 1, 0, 1, 400), first = pano.copy(0, 0, 1, 400);
    double ordinary = 0;
    int samples = 0;
    // Samples a pair of neighbouring columns every 97 pixels, 63 pairs from x = 100 to x = 6114.
    // The condition tests x + 1 because the right column of the pair must exist as well.
    for (int x = 100; x + 1 < pano.width(); x += 97, ++samples)
        ordinary += meanDifference(pano.copy(x, 0, 1, 400), pano.copy(x + 1, 0, 1, 400));
    ordinary /= samples;
    // The join may be up to three times an average step. The added 1.0 leaves room where
    // neighbouring columns are nearly equal and the average is close to 0.
    EXPECT_LE(meanDifference(last, first), 3 * ordinary + 1.0);
    // It is a skyline, not a plain gradient.
    EXPECT_GT(meanDifference(pano.copy(0, 0, 400, 400), pano.copy(3000, 0, 400, 400)), 3.0);
}

TEST_F(PictureRecipes, MaskOpensOverEveryMainMenuButtonAndFadesAtTheEnds) {
    namespace L = layout::TMainForm;
    const QImage mask = picture("S100");
    ASSERT_EQ(mask.size(), L::DIBImage1.size());
    // Layout rectangles are in screen coordinates, so the mask's own top left is subtracted before
    // the pixel is read. The blue channel serves as the opacity: near 0 is an opening, near 255 is
    // covered.
    auto opacity = [&](QPoint screen) { return qBlue(mask.pixel(screen - L::DIBImage1.topLeft())); };
    for (const QRect& r : {L::CircleImg, L::ZerbinImg, L::EmamKavrelImg, L::VahaImg, L::AboutTolvaneImg, L::AboutProgramImg,
                           L::TreeViewImg, L::OptionsImg}) {
        // QRect::bottomRight is the last pixel inside the rectangle, so both corners belong to the
        // button and an opening that is slightly too small fails here.
        for (QPoint q : {r.center(), r.topLeft(), r.bottomRight()}) EXPECT_LE(opacity(q), 8) << q.x() << "," << q.y();
    }
    EXPECT_LE(opacity(QPoint(0, 300)), 8);
    EXPECT_LE(opacity(QPoint(799, 300)), 8);
    EXPECT_GE(opacity(QPoint(200, 300)), 245);
    EXPECT_GE(opacity(QPoint(600, 250)), 245);
}

// A hover or pressed frame replaces the resting look the background shows at the button's place.
struct ButtonFrames {
    const char* strip;
    std::vector<int> frames;
    const char* background;
    QRect place;
};

TEST_F(PictureRecipes, HoverAndPressedFramesDifferFromTheRestingLook) {
    namespace M = layout::TMainForm;
    namespace O = layout::TOptionsForm;
    // Frame numbers follow from the place in the layout. S008 has ten frames a title after frame
    // 0, so TitleImg[0] uses 1 to 10 and TitleImg[8] uses 81 to 90. S015 has two a title, so
    // TitleImg[8] uses 16 and 17. S020 and S044 have one for each index. For S141 the frames are
    // the last of its three sections of 27.
    const std::vector<ButtonFrames> cases = {
        {"S137", {0, 10, 21}, "S098", M::ZerbinImg},
        {"S138", {0, 21}, "S098", M::EmamKavrelImg},
        {"S139", {0, 21}, "S098", M::VahaImg},
        {"S140", {0, 1}, "S098", M::OptionsImg},
        {"S140", {6, 7}, "S098", M::AboutProgramImg},
        {"S009", {0, 15}, "S098", M::ExitImg},
        {"S141", {26, 53, 80}, "S098", M::CircleImg},
        {"S045", {0, 1}, "S096", O::PrinterSettingsImg},
        {"S046", {0, 1}, "S096", O::CancelImg},
        {"S046", {2, 3}, "S096", O::OkImg},
        {"S008", {1, 5, 10}, "S099", layout::TEmamKavrelForm::TitleImg[0]},
        {"S008", {81, 90}, "S099", layout::TEmamKavrelForm::TitleImg[8]},
        {"S008", {111, 120}, "S055", layout::TMaQeelForm::Title12Img},
        {"S020", {0}, "S060", layout::TVahaForm::TitleImg[0]},
        {"S020", {11}, "S060", layout::TVahaForm::TitleImg[11]},
        {"S039", {0, 1}, "S060", layout::TVahaForm::ExitImg},
        {"S015", {0, 1}, "S067", layout::TTataboq1Form::TitleImg[0]},
        {"S015", {16, 17}, "S067", layout::TTataboq1Form::TitleImg[8]},
        {"S043", {0, 1}, "S094", layout::TMapForm::ExitImg},
        {"S044", {0}, "S095", layout::TMapForm::Image[0]},
        {"S044", {26}, "S095", layout::TMapForm::Image[26]},
    };
    for (const ButtonFrames& c : cases) {
        const QImage strip = picture(c.strip);
        // The resting look has no strip frame of its own here; it is cut out of the background at
        // the button's rectangle.
        const QImage rest = picture(c.background).copy(c.place);
        for (int k : c.frames) {
            SCOPED_TRACE(std::string(c.strip) + " frame " + std::to_string(k));
            const QImage f = frame(strip, spec(c.strip), k);
            // Without this check a frame of another size would pass the next line, as
            // meanDifference returns 1e9 for unequal sizes.
            ASSERT_EQ(f.size(), c.place.size());
            EXPECT_GT(meanDifference(f, rest), 6.0);
        }
    }
}

TEST_F(PictureRecipes, PressedFramesDifferFromHoverFrames) {
    // The order within a strip is not uniform: S140 holds the pressed frame before the hover
    // frame, S045 the other way round. S137 and S138 have a run of hover frames, of which the
    // first is compared with pressed frame 21.
    const struct {
        const char* strip;
        int hover, pressed;
    } cases[] = {{"S137", 0, 21}, {"S138", 0, 21}, {"S140", 1, 0}, {"S045", 0, 1}, {"S046", 2, 3}, {"S015", 0, 1}, {"S039", 0, 1}, {"S043", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strip);
        const QImage strip = picture(c.strip);
        EXPECT_GT(meanDifference(frame(strip, spec(c.strip), c.hover), frame(strip, spec(c.strip), c.pressed)), 4.0);
    }
}

TEST_F(PictureRecipes, CircleSequencesSettleOnAStillLastFrame) {
    const QImage strip = picture("S141");
    const PictureSpec& s = spec("S141");
    // Each section has 27 frames, so the last is first + 26: 26, 53 and 80. The last two frames
    // must be almost equal, so that the motion comes to rest, while the first must be far from the
    // last.
    for (int first : {0, 27, 54}) {
        SCOPED_TRACE(first);
        const QImage start = frame(strip, s, first), last = frame(strip, s, first + 26);
        EXPECT_LT(meanDifference(frame(strip, s, first + 25), last), 1.0);
        EXPECT_GT(meanDifference(start, last), 15.0);
    }
    // The three sections end on different medallions.
    EXPECT_GT(meanDifference(frame(strip, s, 26), frame(strip, s, 53)), 4.0);
    EXPECT_GT(meanDifference(frame(strip, s, 53), frame(strip, s, 80)), 4.0);
}

TEST_F(PictureRecipes, LoopsJoinTheirLastFrameToTheFirst) {
    // For a loop, the step from the last frame back to the first is like any other step.
    const struct {
        const char* strip;
        int first, last;
    } cases[] = {{"S009", 0, 30}, {"S137", 0, 20}, {"S139", 0, 20}, {"S008", 1, 10}, {"S008", 91, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.strip) + " " + std::to_string(c.first));
        const QImage strip = picture(c.strip);
        const PictureSpec& s = spec(c.strip);
        double step = 0;
        // Takes the largest step inside the loop, not the average, so that a loop with uneven
        // motion is measured against its own fastest moment.
        for (int k = c.first; k < c.last; ++k) step = std::max(step, meanDifference(frame(strip, s, k), frame(strip, s, k + 1)));
        EXPECT_LE(meanDifference(frame(strip, s, c.last), frame(strip, s, c.first)), step * 1.5 + 0.5);
        // If all frames were equal, both sides of the check above would be near 0 and it would
        // pass, so some motion is required separately.
        EXPECT_GT(step, 0.05);  // it does move
    }
}

}  // namespace
}  // namespace zc::pictures
