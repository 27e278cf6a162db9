#include "panel_fixture/PanelFixture.h"

#include <QAccessible>

namespace ravelo {

namespace {

const auto token = u"ghp_ExampleExampleExampleExample4f2a"_s;

class SecretRow : public Panel {
protected:
    SecretRow() {
        world.store.setForgetAfter(Seconds(600));
        world.store.addClip(token, {}, {[](const QString&) {
                                return Verdict{true, u"github"_s};
                            }});
        world.scheduler.advance(Seconds(61));
    }

    /// What the row's title shows.
    QString title() {
        QString text;
        for (int run = 0; run < 3; ++run) {
            if (const QQuickItem* label = find(item(u"card0"_s), u"run%1"_s.arg(run))) {
                text += label->property("text").toString();
            }
        }
        return text;
    }

    void sendKey(QEvent::Type type, int key) {
        QKeyEvent event(type, key, Qt::NoModifier, u" "_s);
        QCoreApplication::sendEvent(&view.window(), &event);
    }
};

TEST_F(SecretRow, ShowsItsTextOnlyWhileAButtonIsHeld) {
    open();
    EXPECT_EQ(title(), u"ghp_••••••4f2a"_s);
    EXPECT_EQ(property(u"card0"_s, u"subtitle"_s, "text"), u"GitHub token · forgotten in 8 min."_s);
    const QQuickItem* card = hover(u"card0"_s);
    EXPECT_FALSE(find(card, u"pin"_s)->isVisible());
    const QPointF eye = find(card, u"reveal"_s)->mapToScene({12, 12});
    send(view.window(), QEvent::MouseMove, eye);
    send(view.window(), QEvent::MouseButtonPress, eye);
    EXPECT_EQ(title(), token);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(item(u"card0"_s));
    EXPECT_EQ(spoken->text(QAccessible::Name),
              u"Secret, GitHub token, ends in 4 f 2 a, forgotten in 8 minutes"_s);
    EXPECT_EQ(spoken->text(QAccessible::Description), QString());
    send(view.window(), QEvent::MouseButtonRelease, eye);
    EXPECT_EQ(title(), u"ghp_••••••4f2a"_s);
    EXPECT_EQ(pasteboardText(), QString()) << "the press went through to the row";
    clickOn(u"card0"_s);
    EXPECT_EQ(pasteboardText(), token) << "copies as any clip";
}

TEST_F(SecretRow, ShowsItsTextWhileSpaceIsHeld) {
    openSearch();
    sendKey(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(title(), token);
    sendKey(QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(title(), u"ghp_••••••4f2a"_s);
    EXPECT_EQ(text(u"searchInput"_s), QString());
    type(u"example"_s);
    EXPECT_EQ(view.features().clips->list()->count(), 0) << "its text cannot be searched";
    press(Qt::Key_Escape);
    type(u"github"_s);
    EXPECT_EQ(view.features().clips->list()->count(), 1);
}

TEST_F(SecretRow, IsOnlyCopiedForATerminalThatPastesTheSelectedText) {
    for (const auto& [terminal, typed] : {std::pair(u"xterm"_s, 0U), std::pair(u"foot"_s, 1U)}) {
        world.pasteKeys.next = PasteKeys::Target{1, {terminal}};
        openSearch();
        press(Qt::Key_Return, Qt::ShiftModifier);
        world.scheduler.advance(Seconds(0.02));
        EXPECT_EQ(world.pasteKeys.pressed.size(), typed) << qPrintable(terminal);
        EXPECT_EQ(pasteboardText(), token);
        EXPECT_FALSE(world.controller.isOpen());
        rebuild();
    }
}

TEST_F(SecretRow, CanBeKept) {
    open();
    clickOn(u"card0"_s, Qt::RightButton);
    clickIn(u"rowMenu"_s, u"item2"_s);
    EXPECT_EQ(world.store.clips()[0].secret, QString());
    EXPECT_EQ(property(u"card0"_s, u"title"_s, "text"), token);
}

TEST_F(SecretRow, CanBeForgotten) {
    world.store.addClip(u"marker"_s, {}, {[](const QString&) {
                            return Verdict{true, u"aws"_s};
                        }});
    openSearch();
    EXPECT_EQ(title(), u"••••••"_s) << "too short to show any of it";
    pressKeys(u"Menu Down Down Down Return"_s);
    EXPECT_EQ(world.store.clips()[0].text, token);
    EXPECT_EQ(toast(), QString()) << "there is no undo";
}

} // namespace

} // namespace ravelo
