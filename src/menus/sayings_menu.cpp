/*
 * Builds a row of title images and keeps mouse and keyboard on one index: 1 up to the number of
 * titles, then the exit. A hover stores the topic in the shared state and starts a timer, whose
 * ticks find the title again by that topic and draw the next frame of its loop. A click or the key
 * action stores the topic too, then opens the screen that targetOf names.
 */
#include "menus/sayings_menu.h"

namespace menus {

// The item count comes from the titles argument because m_titles is still empty when m_keys is
// built; the callbacks read m_titles at the time they are called.
SayingsMenu::SayingsMenu(app::AppContext& context, int tag, const QString& background,
                         const std::vector<QRect>& titles, int firstTopic, const QRect& exit)
    : TitleScreen(context, tag), m_firstTopic(firstTopic),
      m_keys(*this, {static_cast<int>(titles.size()) + 1,
                     [this](int k) {
                         return k <= static_cast<int>(m_titles.size())
                                    ? m_titles[static_cast<std::size_t>(k - 1)]->geometry()
                                    : ExitImg->geometry();
                     },
                     [this](int k) {
                         if (k <= static_cast<int>(m_titles.size()))
                             TitleImgClick(*m_titles[static_cast<std::size_t>(k - 1)]);
                         else
                             ExitImgClick();
                     },
                     [this] { HideAllImages(); }}) {
    makeBackground(background);
    fillStrip(TitlesImageList, "S008");
    TitlesTmr = new ui::Timer(this, "TitlesTmr", 1, [this] { TitlesTmrTimer(); });
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const int topic = firstTopic + static_cast<int>(i);
        auto* title = new ui::ImageControl(this, QString("Title%1Img").arg(topic), titles[i]);
        title->setTag(topic);
        title->onMouseMove = [this](ui::Control& c, const ui::MouseArgs&) {
            TitleImgMouseMove(static_cast<ui::ImageControl&>(c));
        };
        title->onClick = [this](ui::Control& c) { TitleImgClick(static_cast<ui::ImageControl&>(c)); };
        // Pushed in topic order, so item k sits in slot k - 1, as the key callbacks expect.
        m_titles.push_back(title);
    }
    makeAnimatedExit(exit);
}

ui::ImageControl* SayingsMenu::titleOfTopic(int topic) const {
    for (ui::ImageControl* t : m_titles)
        if (t->tag() == topic)
            return t;
    return nullptr;
}

void SayingsMenu::TitleImgMouseMove(ui::ImageControl& title) {
    const int topic = title.tag();
    // With m_firstTopic 10, topic 11 becomes item 2.
    m_keys.setIndex(topic - m_firstTopic + 1);
    // A title that shows a picture is already looping; going on would restart its loop at every
    // pointer move.
    if (title.hasPicture())
        return;
    // This also stops the timer, so it has to come before the start below.
    HideAllImages();
    state().CurrentTopic = topic;
    // Topic 10 starts at frame 91 and runs to 100.
    TitleFrame = 10 * topic - 9;
    // The first frame at once, the others every 100 ms.
    TitlesTmr->setInterval(1);
    TitlesTmr->start();
}

void SayingsMenu::TitlesTmrTimer() {
    // The first tick came after 1 ms; from here on the loop keeps its normal pace.
    TitlesTmr->setInterval(100);
    const int topic = state().CurrentTopic;
    ui::ImageControl* title = titleOfTopic(topic);
    if (!title)
        return; // the topic was changed elsewhere while no title of this menu is lit
    title->showFrame(TitlesImageList, TitleFrame);
    // The increment comes first, so for topic 10 frame 100 is still drawn and 101 wraps to 91.
    if (++TitleFrame == 10 * topic + 1)
        TitleFrame = 10 * topic - 9;
}

void SayingsMenu::TitleImgClick(ui::ImageControl& title) {
    // The hover has set the topic already; a click that comes without a move first (the pointer left resting
    // on the title while another screen was open) must still open this title's topic.
    state().CurrentTopic = title.tag();
    openChild(targetOf(title.tag()));
}

void SayingsMenu::ExitImgMouseMove() {
    m_keys.setIndex(static_cast<int>(m_titles.size()) + 1);
    TitleScreen::ExitImgMouseMove();
}

void SayingsMenu::HideAllImages() {
    // Stopped before the pictures are cleared, so that no later tick lights a title again.
    TitlesTmr->stop();
    for (ui::ImageControl* t : m_titles)
        t->clear();
    TitleScreen::HideAllImages();
}

void SayingsMenu::FormShow() {
    TitleScreen::FormShow();
    // Items count from 1, so 0 stands for none of them.
    if (!keepsKeyIndex())
        m_keys.setIndex(0);
}

void SayingsMenu::FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // The base gets only the keys that m_keys did not take.
    if (!m_keys.keyDown(key))
        TitleScreen::FormKeyDown(key, modifiers);
}

QJsonObject SayingsMenu::fields() const {
    QJsonObject o = TitleScreen::fields();
    o["KeyIndex"] = m_keys.index();
    o["TitleFrame"] = TitleFrame;
    return o;
}

} // namespace menus
