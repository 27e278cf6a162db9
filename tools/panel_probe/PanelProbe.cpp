// Renders the panel, the settings or the setup with sample data, to compare them with design
// drawings.
//
//   panel_probe [--scene NAME] [--scale 1|2] [--screen WxH] [--language NAME] [--png FILE]
//   [--behind FILE] [--time N]
//
// writes the picture (of the closed panel as a bar in scenes such as "bar-timer-reminders-notch")
// and prints the rectangles of all named elements as JSON, in logical pixels of the window.
// --behind puts a picture of a screen below; --time prints what N openings cost.

#include "base/Files.h"
#include "fakes/FakeKeyring.h"
#include "fakes/UsageWorld.h"
#include "languages/Languages.h"
#include "monitor/PaceFile.h"
#include "panel_fixture/Input.h"
#include "panel_fixture/Services.h"
#include "support/Eventually.h"
#include "ui/PanelView.h"
#include "ui/windows/OnboardingController.h"
#include "ui/windows/SettingsWindow.h"
#include "ui/windows/TitledWindow.h"
#include "ui/windows/UpdateWindow.h"
#include "updates/Updater.h"
#include "vault/Encryption.h"

#include <QCommandLineParser>
#include <QDir>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace ravelo;
using namespace Qt::StringLiterals;

namespace {

constexpr Seconds minute(60);
constexpr Seconds hour(3600);
constexpr Seconds day(86400);

QImage room() {
    QImage image(56, 56, QImage::Format_RGB32);
    image.fill(QColor(u"#e9d9c6"_s));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto block = [&painter](const QRectF& rect, double radius, const QString& color) {
        painter.setBrush(QColor(color));
        painter.drawRoundedRect(rect, radius, radius);
    };
    block({0, 38, 56, 18}, 0, u"#b98f6b"_s);
    block({33, 8, 15, 16}, 1, u"#a9c9d6"_s);
    block({6, 28, 30, 13}, 4, u"#54757a"_s);
    block({9, 23, 24, 9}, 4, u"#668a8e"_s);
    block({43, 24, 1.6, 18}, 0, u"#4b3a2c"_s);
    painter.setBrush(QColor(u"#f6c96b"_s));
    painter.drawPolygon(QPolygonF({{38, 26}, {41, 18}, {47, 18}, {50, 26}}));
    return image;
}

QImage plan() {
    QImage image(56, 56, QImage::Format_RGB32);
    image.fill(QColor(u"#23406b"_s));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(u"#d7e6ff"_s), 1.6));
    painter.drawRect(QRectF(9, 9, 38, 38));
    painter.drawLines(
        QList<QLineF>{{9, 27, 25, 27}, {31, 27, 47, 27}, {27, 47, 27, 35}, {27, 9, 27, 19}});
    return image;
}

ClipItem image(const QString& fileName, Seconds ago) {
    ClipItem item = clip(u"Image"_s, ago, ClipKind::image);
    item.imageFileName = fileName;
    return item;
}

ClipItem pinned(ClipItem item) {
    item.pinned = true;
    return item;
}

QList<ClipItem> sampleClips() {
    return {
        pinned(clip(u"Larkspur Interiors — 48 Alder Lane, studio 3, ring twice"_s, day * 22)),
        pinned(clip(u"https://larkspur.example/booking"_s, day * 2, ClipKind::url)),
        clip(u"Deposit received, thank you! Your date is confirmed for Thursday at 9:30."_s,
             Seconds(12)),
        image(u"room.png"_s, minute * 2),
        clip(u"https://docs.larkspur.example/estimates/2026-042?view=print"_s, minute * 5,
             ClipKind::url),
        clip(u"Oak veneer panels, 18 mm, 2440 × 1220 — 6 sheets, matt lacquer"_s, minute * 14),
        clip(u"git rebase --onto main feature/estimates~3 feature/estimates"_s, minute * 26),
        image(u"plan.png"_s, minute * 41),
        clip(u"ren@larkspur.example"_s, hour),
        clip(u"Alcove measured twice: 1184 × 2310 mm, skirting 90 mm, socket on the left"_s,
             hour * 2),
        clip(u"https://maps.example/route/48-alder-lane"_s, hour * 3, ClipKind::url),
    };
}

QImage swatches() {
    QImage image(56, 56, QImage::Format_RGB32);
    image.fill(QColor(u"#efe9e1"_s));
    QPainter painter(&image);
    painter.fillRect(4, 4, 22, 22, QColor(u"#6f8f7f"_s));
    painter.fillRect(30, 4, 22, 22, QColor(u"#c9a27e"_s));
    painter.fillRect(4, 30, 22, 22, QColor(u"#d8d2c6"_s));
    painter.fillRect(30, 30, 22, 22, QColor(u"#3f5a6b"_s));
    return image;
}

/// Real files where a picture is visible; others only need a name.
void park(PanelWorld& world) {
    const QDir folder(world.folder.path());
    const auto file = [&](const char* name, const QImage& image = {}) {
        const QString path = folder.filePath(QString::fromUtf8(name));
        if (image.isNull()) {
            QFile(path).open(QIODevice::WriteOnly);
        } else {
            image.save(path);
        }
        return QUrl::fromLocalFile(path);
    };
    const auto wide = [](const QImage& image) {
        return image.scaled(288, 224, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    };
    world.store.addToShelf({file("alcove-elevation-east.jpg", wide(room()).copy(0, 32, 288, 224)),
                            file("alcove-section-plan.png", plan()),
                            file("swatches.jpg", wide(swatches()).copy(0, 32, 288, 224))});
    world.store.addToShelf({file("estimate-2026-042.pdf"), file("materials.xlsx")});
    world.store.addToShelf({file("walkthrough-north.mp4"), file("contract.docx"),
                            file("evening.jpg", wide(room()).copy(0, 0, 288, 224))});
    world.store.addToShelf({file("site-photos.zip"), file("invoice.pdf")});
    world.store.clearSelection();
}

/// More than anyone parks or receives.
void parkMany(PanelWorld& world) {
    QList<QUrl> files;
    for (int i = 0; i < 200; ++i) {
        files.append(QUrl::fromLocalFile(u"/nowhere/file %1.pdf"_s.arg(i)));
    }
    world.store.addToShelf(files);
    FolderListing listing{{}, FolderListing::Unknown::arrived};
    for (int i = 0; i < 10000; ++i) {
        listing.entries.append({QByteArray::number(i) + ".pdf", false});
    }
    world.downloads.report({listing, {}});
}

void receive(PanelWorld& world, const QByteArray& name, Seconds then) {
    world.downloads.report({{}, {{FolderChange::Kind::written, name}}});
    world.scheduler.advance(then);
}

/// A room from above, a door, and an arrow.
QList<Stroke> sampleSketch() {
    QList<Stroke> sketch;
    const auto draw = [&sketch](int count, const auto& place) {
        Stroke stroke{QUuid::createUuid(), {}};
        for (int i = 0; i <= count; ++i) {
            const double shake = std::sin(i * 1.7) * 0.8;
            stroke.points.append(place(static_cast<double>(i) / count) + QPointF(shake, -shake));
        }
        sketch.append(stroke);
    };
    draw(40, [](double t) { return QPointF(120, 60 + 170 * t); });
    draw(40, [](double t) { return QPointF(120 + 260 * t, 230); });
    draw(40, [](double t) { return QPointF(380, 230 - 170 * t); });
    draw(40, [](double t) { return QPointF(380 - 170 * t, 60); });
    draw(24, [](double t) {
        return QPointF(210 - 90 * std::cos(t * 1.57), 60 + 90 * std::sin(t * 1.57));
    });
    draw(60, [](double t) {
        return QPointF(300 + 40 * std::cos(t * 6.3), 160 + 28 * std::sin(t * 6.3));
    });
    draw(30, [](double t) { return QPointF(560 - 150 * t, 120 + 40 * t * t); });
    draw(8, [](double t) { return QPointF(432 - 22 * t, 140 + 20 * t); });
    draw(8, [](double t) { return QPointF(440 - 30 * t, 176 - 16 * t); });
    return sketch;
}

const auto note = u"Tuesday, site visit at Alder Lane\n"
                  "– alcove 1184 × 2310, check the skirting behind the radiator\n"
                  "– client prefers the warmer oak, send two samples by Friday\n"
                  "– ask the electrician about moving the left socket\n"
                  "\n"
                  "Estimate: 6 sheets veneer + lacquer, two days on site.\n"
                  "Call the framer about the mirror before noon."_s;

/// Runs the event loop until nothing loads or moves.
void settle(int milliseconds = 700) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
}

/// `path` is a list of names, each below the previous one.
QPointF middle(QQuickWindow& window, const QString& path) {
    const QQuickItem* item = window.contentItem();
    for (const QString& name : path.split(u'/')) {
        item = find(item, name);
        if (item == nullptr) {
            qFatal("there is no element \"%s\"", qPrintable(path));
        }
    }
    return item->mapToScene(item->boundingRect().center());
}

void collect(const QQuickItem* item, const QString& path, QJsonObject& into) {
    for (const QQuickItem* child : item->childItems()) {
        QString childPath = path;
        if (!child->objectName().isEmpty() && child->isVisible()) {
            childPath = path.isEmpty() ? child->objectName() : path + u'/' + child->objectName();
            const QRectF rect = child->mapRectToScene(child->boundingRect());
            into[childPath] = QJsonArray{rect.x(), rect.y(), child->width(), child->height()};
        }
        collect(child, childPath, into);
    }
}

void dragFilesOver(PanelWorld& world, QQuickWindow& window) {
    world.drags.begin(true);
    QMimeData files;
    files.setUrls({QUrl(u"file:///home/someone/estimate.pdf"_s)});
    QDragEnterEvent enter({600, 260}, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
}

/// Encryption as the scene has it, in a folder of its own.
class SceneEncryption {
public:
    SceneEncryption(const QString& scene, PanelWorld& world) : keyring_(world.scheduler) {
        const StoreKey key = StoreKey::random();
        const LockedBytes wrapper = LockedBytes::random(KeyFile::wrapperLength);
        const bool passphrase = scene == u"locked-passphrase";
        KeyFile file = KeyFile::of(
            key, passphrase ? KeyFile::Guard::passphrase : KeyFile::Guard::keyring, cost);
        file.wrap(key, wrapper);
        if (scene.startsWith(u"locked"_s) || scene.startsWith(u"settings-"_s)) {
            (void)writeFileAtomically(folder_.filePath(u"key"_s), file.encoded());
        }
        keyring_.isLocked = scene.startsWith(u"locked"_s);
        keyring_.secrets[file.service()] = wrapper.hex().bytes() + QByteArray();
        encryption_.emplace(Encryption::Services{world.jobs,
                                                 world.worker,
                                                 keyring_,
                                                 std::make_shared<Vault>(folder_.path()),
                                                 {},
                                                 {},
                                                 cost});
        encryption_->start();
        world.scheduler.advance(Seconds(0.1));
    }

    [[nodiscard]] Encryption* get() { return &*encryption_; }

private:
    static constexpr KeyFile::Cost cost{1, 8};

    QTemporaryDir folder_;
    FakeKeyring keyring_;
    std::optional<Encryption> encryption_;
};

/// The closed panel as a bar with a timer, reminders or both, optionally with a notch.
void playBar(const QString& scene, PanelWorld& world, PanelView& view) {
    const bool notch = scene.contains(u"notch"_s);
    world.screens.screens.front().visibleFrame.setTop(notch ? 32 : 28);
    world.settings.macType.set(notch ? u"notch"_s : u"none"_s);
    if (scene.contains(u"timer"_s)) {
        constexpr double left = 24 * 60 + 12.5;
        constexpr double length = left / 0.62;
        world.store.startTimer(u"Estimates"_s, length / 60);
        world.scheduler.advance(Seconds(length - left));
    }
    if (scene.contains(u"reminders"_s)) {
        const QString last = notch ? u"Order the veneer"_s : u"Order veneer"_s;
        world.store.setReminders({u"Call the framer"_s, u"Send estimate"_s, last});
        world.store.setReminderOpen(true);
    }
    if (scene.contains(u"paused"_s)) {
        world.pause.pause({});
    }
    world.controller.positionCollapsed();
    view.window().resize(world.controller.frame().size().toSize());
    settle();
}

void notify(const QString& scene, Notices& notices, ManualScheduler& scheduler) {
    if (scene.contains(u"aside"_s)) {
        notices.putAside(scene.contains(u"preferences"_s) ? Notices::Source::preferences
                                                          : Notices::Source::store,
                         scene.contains(u"preferences"_s) ? u"/x/preferences.json.unreadable"_s
                                                          : u"/x/store.json.unreadable"_s);
        return;
    }
    notices.saveFailed(Notices::Source::store, u"the disk is full"_s);
    scheduler.advance(minute * 2);
    if (scene == u"notice-saved-again") {
        notices.saved(Notices::Source::store);
    }
}

/// Pausing and secrets; on the open panel.
void playCapture(const QString& scene, PanelWorld& world, QQuickWindow& window) {
    if (scene == u"pause") {
        click(window, middle(window, u"pause"_s));
        settle(300);
        send(window, QEvent::MouseMove, middle(window, u"pauseMenu/item0"_s));
    } else if (scene.startsWith(u"paused"_s)) {
        world.pause.pause(scene == u"paused-on" ? std::nullopt : std::optional(minute * 15));
        settle();
        world.scheduler.advance(minute * 3);
        send(window, QEvent::MouseMove, middle(window, u"pause"_s));
        if (scene == u"paused-menu") {
            click(window, middle(window, u"pause"_s), Qt::RightButton);
        }
        settle();
    } else if (scene.startsWith(u"secret"_s)) {
        send(window, QEvent::MouseMove, middle(window, u"card0"_s));
        settle(300);
        send(window, QEvent::MouseMove, middle(window, u"card0/reveal"_s));
        if (scene == u"secret-held") {
            send(window, QEvent::MouseButtonPress, middle(window, u"card0/reveal"_s));
        }
    }
}

/// Copied two minutes ago.
void addSecrets(PanelWorld& world) {
    const auto add = [&](const char* form, const QString& text) {
        world.store.addClip(text, {}, {[form](const QString&) {
                                return Verdict{true, QString::fromLatin1(form)};
                            }});
    };
    world.store.setForgetAfter(minute * 10);
    add("pem-openssh", u"-----BEGIN OPENSSH PRIVATE KEY-----"_s + QString(34, u'\n'));
    add("card", u"4242424242424242"_s);
    add("github", u"ghp_ExampleExampleExampleExample4f2a"_s);
    world.scheduler.advance(minute + Seconds(30));
}

void play(const QString& scene, PanelWorld& world, PanelView& view) {
    QQuickWindow& window = view.window();
    if (scene.startsWith(u"bar-"_s)) {
        playBar(scene, world, view);
        return;
    }
    if (scene.startsWith(u"handle"_s)) {
        if (scene == u"handle-paused") {
            world.pause.pause({});
        }
        settle();
        return;
    }
    if (scene == u"running") {
        world.store.startTimer(u"Estimates"_s, (24 * 60 + 12.5) / 60);
    } else if (scene == u"narrow") {
        world.settings.panelWidth.set(560);
    }
    if (scene.startsWith(u"small"_s)) {
        world.store.setReminders({u"Call the framer"_s});
        world.store.setReminderOpen(true);
    }
    world.controller.positionExpanded();
    window.resize(world.controller.frame().size().toSize());
    settle();
    if (scene == u"small-scrolled"_s) {
        find(window.contentItem(), u"list"_s)->setProperty("contentY", 54);
        settle();
    }
    if (scene.startsWith(u"notice-"_s)) {
        notify(scene, world.notices, world.scheduler);
    } else if (scene == u"locked-copies") {
        world.notices.setLocked(view.features().vault.title(),
                                u"New copies are sealed until then."_s, u"Unlock\u2026"_s);
    } else if (scene == u"locked-passphrase") {
        click(window, middle(window, u"locked/passphrase"_s));
        for (const QChar letter : u"wrong horse"_s) {
            press(window, Qt::Key_unknown, Qt::NoModifier, letter);
        }
        click(window, middle(window, u"openStore"_s));
        world.scheduler.advance(Seconds(1));
        for (const QChar letter : u"wrong horse"_s) {
            press(window, Qt::Key_unknown, Qt::NoModifier, letter);
        }
        settle(200);
        return;
    } else if (scene == u"too-large") {
        view.features().clips->showTooLarge({TooLargeCopy::Measure::bytesOfText, 14'885'000});
    }
    playCapture(scene, world, window);
    if (QQuickItem* grid = find(window.contentItem(), u"grid"_s)) {
        grid->setFocus(false); // Hides the focus ring of the first tile.
    }
    if (scene == u"full-black") {
        world.settings.fullBlack.set(true);
    } else if (scene == u"plan-pace") {
        send(window, QEvent::MouseMove, {80, 90});
        settle(800);
    } else if (scene == u"hover") {
        send(window, QEvent::MouseMove, {643, 417});
    } else if (scene == u"question") {
        click(window, middle(window, u"trash"_s));
    } else if (scene == u"presets-key") {
        find(window.contentItem(), u"presetMenu"_s)->forceActiveFocus();
        press(window, Qt::Key_Return);
        settle(300);
        press(window, Qt::Key_Down);
        press(window, Qt::Key_Down);
    } else if (scene == u"presets" || scene == u"preset-editor") {
        click(window, middle(window, u"presetMenu"_s));
        settle(300);
        send(window, QEvent::MouseMove, middle(window, u"presetChoices/item1"_s));
        if (scene == u"preset-editor") {
            click(window, middle(window, u"presetChoices/item6"_s));
            settle(300);
            click(window, middle(window, u"preset1"_s));
        }
    } else if (scene == u"minutes" || scene == u"custom-minutes") {
        click(window, middle(window, u"minutesMenu"_s));
        settle(300);
        send(window, QEvent::MouseMove, middle(window, u"minuteChoices/item8"_s));
        if (scene == u"custom-minutes") {
            click(window, middle(window, u"minuteChoices/item8"_s));
        }
    } else if (scene == u"reminders" || scene == u"power") {
        world.store.setReminders({u"Call the framer"_s, u"Send estimate"_s});
        world.store.setReminderOpen(true);
        settle(100);
        click(window, middle(window, scene == u"power" ? scene : u"reminderToggle"_s));
    } else if (scene == u"running" || scene == u"narrow") {
        world.store.setReminders({u"Call the framer"_s, u"Send estimate"_s});
        world.store.setReminderOpen(true);
    } else if (scene == u"chip") {
        send(window, QEvent::MouseMove, middle(window, u"chip1"_s));
    } else if (scene == u"menu") {
        click(window, middle(window, u"chip1"_s), Qt::RightButton);
        send(window, QEvent::MouseMove, middle(window, u"snippetMenu/item0"_s));
    } else if (scene == u"editor") {
        Snippet snippet = world.store.snippets()[6];
        snippet.imageFileName = u"plan.png"_s;
        world.store.updateSnippet(snippet);
        view.features().snippets.editor()->edit(snippet.id);
        settle(2500);
        return;
    } else if (scene == u"editor-new") {
        click(window, middle(window, u"addSnippet"_s));
        settle(2500);
        return;
    } else if (scene == u"toast") {
        click(window, middle(window, u"card2"_s));
        send(window, QEvent::MouseMove, {5, 300});
    } else if (scene == u"undo") {
        send(window, QEvent::MouseMove, middle(window, u"card2"_s));
        settle(200);
        click(window, middle(window, u"card2/delete"_s));
        send(window, QEvent::MouseMove, {5, 300});
    } else if (scene.startsWith(u"search"_s)) {
        click(window, middle(window, u"searchInput"_s));
        find(window.contentItem(), u"searchInput"_s)
            ->setProperty("text", scene == u"search-nothing"  ? u"larkspurr"_s
                                  : scene == u"search-filter" ? u"type:image "_s
                                                              : u"larkspur"_s);
        if (scene == u"search-filter") {
            settle(200);
            click(window, middle(window, u"filter"_s));
        }
        if (scene == u"search-question") {
            click(window, middle(window, u"trash"_s));
        }
    } else if (scene.startsWith(u"preview"_s)) {
        const int row = scene == u"preview-image"  ? 3
                        : scene == u"preview-link" ? 4
                        : scene == u"preview-text" ? 6
                                                   : 0;
        click(window, middle(window, u"searchInput"_s));
        for (int i = 0; i < row; ++i) {
            press(window, Qt::Key_Down);
        }
        press(window, Qt::Key_Space, Qt::NoModifier, u" "_s);
    } else if (scene == u"shelf-drop") {
        dragFilesOver(world, window);
    } else if (scene == u"shelf-selected") {
        view.features().shelf->parked()->toggle(1);
        view.features().shelf->parked()->toggle(3);
        receive(world, "IMG_4821.HEIC", Seconds(1));
        world.devices.answer({{u"1"_s, u"Pixel"_s}});
    } else if (scene == u"shelf-menu") {
        click(window, middle(window, u"tile4"_s), Qt::RightButton);
    } else if (scene.startsWith(u"notes-"_s)) {
        click(window, middle(window, scene == u"notes-second" ? u"secondNote"_s : u"sketchPad"_s));
        send(window, QEvent::MouseMove, {5, 300});
    } else if (scene == u"notes") {
        click(window, middle(window, u"noteInput"_s));
        find(window.contentItem(), u"noteInput"_s)
            ->setProperty("cursorPosition", static_cast<int>(note.size()));
        settle(200); // Before the caret blinks.
        return;
    }
    settle();
}

/// The window of the scene, if it is not the panel.
QQuickWindow* playTitled(const QString& scene, SettingsWindow& settings,
                         OnboardingController& onboarding) {
    if (scene.startsWith(u"settings"_s)) {
        settings.show();
        settle();
        if (scene.startsWith(u"settings-capture"_s)) {
            press(*settings.window(), Qt::Key_2, Qt::ControlModifier);
            settle();
            QQuickItem* tried = find(settings.window()->contentItem(), u"triedText"_s);
            tried->setProperty("text",
                               scene == u"settings-capture" ? u"ship 042-1187 today"_s : u""_s);
            const auto* flick = find(settings.window()->contentItem(), u"page"_s);
            (scene == u"settings-capture" ? tried : find(flick, u"keepSelectedText"_s))
                ->forceActiveFocus();
            settle();
            return settings.window();
        }
        if (scene == u"settings-storage" || scene == u"settings-erase") {
            press(*settings.window(), Qt::Key_3, Qt::ControlModifier);
            settle();
            if (scene == u"settings-erase") {
                turnWheel(*settings.window(), {230, 300}, -3000);
                settle();
                click(*settings.window(), middle(*settings.window(), u"eraseEverything"_s));
                settle();
            }
        } else if (scene == u"settings-keys") {
            press(*settings.window(), Qt::Key_4, Qt::ControlModifier);
            settle();
        } else if (scene.startsWith(u"settings-more"_s)) {
            press(*settings.window(), Qt::Key_5, Qt::ControlModifier);
            settle();
            if (scene == u"settings-more-end") {
                turnWheel(*settings.window(), {230, 300}, -3000);
                settle();
            }
        } else if (scene != u"settings") { // "settings-hover", "settings-pressed"
            const bool pressed = scene == u"settings-pressed";
            send(*settings.window(), pressed ? QEvent::MouseButtonPress : QEvent::MouseMove,
                 middle(*settings.window(), u"launchAtLogin"_s));
            settle(200);
        }
        return settings.window();
    }
    if (!scene.startsWith(u"setup"_s)) {
        return nullptr;
    }
    onboarding.show();
    settle();
    if (scene == u"setup-mac" || scene == u"setup-encryption") {
        click(*onboarding.window(), middle(*onboarding.window(), u"start"_s));
        if (scene == u"setup-encryption") {
            click(*onboarding.window(), middle(*onboarding.window(), u"done"_s));
            settle();
            click(*onboarding.window(), middle(*onboarding.window(), u"keyring"_s));
        }
        send(*onboarding.window(), QEvent::MouseMove, {5, 300});
        settle();
    }
    return onboarding.window();
}

/// A package service with the state of the scene.
class SceneUpdates : public PackageUpdates {
public:
    explicit SceneUpdates(QString scene) : scene_(std::move(scene)) {}

    Handle check(std::function<void(Checked)> done) override {
        if (scene_ == u"update-none") {
            done(tl::unexpected(UpdateProblem{UpdateProblem::Kind::noService, {}}));
        } else if (scene_ == u"update-newest") {
            done(std::optional<AvailableUpdate>());
        } else if (scene_ != u"update-checking") {
            done(AvailableUpdate{u"0.3"_s, u"ravelo;0.3;amd64;ravelo"_s});
        }
        return {};
    }

    Handle install(const AvailableUpdate& /*update*/,
                   std::function<void(std::optional<int>)> progress,
                   std::function<void(Installed)> /*done*/) override {
        progress(40);
        return {};
    }

private:
    QString scene_;
};

/// The part of a screenshot behind the window. Painted in the window, because the offscreen
/// platform has no transparent windows.
class Behind : public QQuickPaintedItem {
public:
    Behind(QQuickWindow& window, const QString& file) : screen_(file) {
        setParentItem(window.contentItem());
        setZ(-1);
        setSize({2000, 2000});
        screen_.setDevicePixelRatio(window.devicePixelRatio());
    }

    void paint(QPainter* painter) override {
        const QSizeF beside = (screen_.deviceIndependentSize() - window()->size()) / 2;
        const bool inTheMiddle = qobject_cast<TitledWindow*>(window()) != nullptr;
        painter->drawImage(
            QPointF(-std::floor(beside.width()), inTheMiddle ? -std::floor(beside.height()) : 0),
            screen_);
    }

private:
    QImage screen_;
};

/// So much of the session an hour ago, and of the week a little less a day ago.
void useBefore(const UsageWorld& spent, double now, double percent) {
    PlanCourse course;
    course.session.add({Date{now - 3600}, percent}, sessionKind);
    course.week.add({Date{now - 86400}, 75}, weekKind);
    if (!storeCourse(spent.home(), course)) {
        qFatal("cannot write below %s", spent.home().constData());
    }
}

/// CPU time of this thread in milliseconds.
class Stopwatch {
public:
    [[nodiscard]] double elapsed() const { return now() - start_; }

private:
    [[nodiscard]] static double now() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    double start_ = now();
};

void report(const char* what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::fprintf(stderr, "%-30s median %6.2f ms, p95 %6.2f ms\n", what, times[times.size() / 2],
                 times[times.size() * 95 / 100]);
}

void timeOpenings(int count, PanelWorld& world, PanelView& view) {
    std::vector<double> closings;
    std::vector<double> builds;
    std::vector<double> calls;
    std::vector<double> frames;
    for (int i = 0; i < count; ++i) {
        const Stopwatch closing;
        world.controller.positionCollapsed();
        view.window().resize(200, 12);
        closings.push_back(closing.elapsed());
        settle(30);
        const Stopwatch building;
        world.scheduler.advance(Seconds(0.05));
        builds.push_back(building.elapsed());
        settle(60);
        const Stopwatch opening;
        world.controller.positionExpanded();
        view.window().resize(world.controller.frame().size().toSize());
        calls.push_back(opening.elapsed());
        view.window().grabWindow();
        frames.push_back(opening.elapsed());
        settle(120);
    }
    report("closing", closings);
    report("building the hidden content", builds);
    report("opening", calls);
    report("opening with its first frame", frames);
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArrayView(argv[i]) == "--scale") {
            qputenv("QT_SCALE_FACTOR", argv[i + 1]);
        }
    }
    const QGuiApplication application(argc, argv);
    QCommandLineParser options;
    options.addOptions({{u"scene"_s, u"What to show."_s, u"name"_s, u"clipboard"_s},
                        {u"scale"_s, u"Device pixels a logical one."_s, u"factor"_s, u"1"_s},
                        {u"screen"_s, u"How large the screen is."_s, u"size"_s},
                        {u"language"_s, u"As in the settings."_s, u"name"_s},
                        {u"png"_s, u"Where to write the picture."_s, u"file"_s},
                        {u"behind"_s, u"A picture of the screen below."_s, u"file"_s},
                        {u"time"_s, u"How many openings to time."_s, u"count"_s}});
    options.process(application);
    const QString scene = options.value(u"scene"_s);
    QLocale::setDefault(QLocale(u"en_US"_s));
    useLanguage(options.value(u"language"_s));

    StoreData data;
    data.note = note;
    data.drawing = sampleSketch();
    if (scene == u"locked-copies") {
        data.clips = sampleClips().mid(2, 3);
    } else if (scene != u"empty" && !scene.startsWith(u"locked"_s)) {
        data.clips = sampleClips();
    }
    while (scene == u"settings" && data.clips.size() < 47) {
        data.clips.append(clip(QString::number(data.clips.size()), day));
    }
    PanelWorld world(data);
    const QString usual = scene.startsWith(u"small"_s) ? u"640x400"_s : u"1440x900"_s;
    const QStringList size =
        (options.isSet(u"screen"_s) ? options.value(u"screen"_s) : usual).split(u'x');
    const QRectF screen(0, 0, size.value(0).toDouble(), size.value(1).toDouble());
    world.screens.change({{u"one"_s, screen, screen.adjusted(0, 28, 0, 0), {}, {}}});
    const bool shelf = scene.startsWith(u"shelf"_s);
    // One day later, so that received files are old.
    const double now = world.scheduler.now().sinceReference + (shelf ? day.count() : 0);
    const bool isFast = scene == u"plan-pace";
    UsageWorld spent(world.scheduler, {UsageWindow{isFast ? 71.0 : 42.0, Date{now + 125.5 * 60}},
                                       UsageWindow{78, Date{now + 76.5 * 3600}}});
    useBefore(spent, now, isFast ? 45 : 38);
    room().save(world.store.imagePath(u"room.png"_s));
    plan().save(world.store.imagePath(u"plan.png"_s));
    world.settings.lastTab.set(shelf                          ? u"Shelf"_s
                              : scene.startsWith(u"notes"_s) ? u"Notes"_s
                                                             : u"Clipboard"_s);
    SceneEncryption encryption(scene, world);
    encryption.get()->look();
    world.scheduler.advance(Seconds(0.01));
    PanelFeatures::Services all = services(world, spent.usage);
    all.encryption = encryption.get();
    PanelView view;
    view.load(all, QLocale());
    view.features().state.setBackdrop(Backdrop::Blurred);
    if (shelf) {
        receive(world, "lighting-quote.pdf", day - minute * 18);
        receive(world, "floor-samples.pdf", minute * 18);
    }
    if (scene == u"shelf-many") {
        parkMany(world);
    } else if (shelf && scene != u"shelf-empty" && scene != u"shelf-drop") {
        park(world);
    }
    if (scene.startsWith(u"secret"_s)) {
        addSecrets(world);
    }
    view.window().resize(200, 12);
    view.window().show();
    view.window().requestActivate();
    world.scheduler.advance(Seconds(0.05));
    if (options.isSet(u"time"_s)) {
        timeOpenings(options.value(u"time"_s).toInt(), world, view);
        return 0;
    }
    world.settings.setLaunchAtLogin(true);
    world.settings.ignoredPrograms.set({u"KeePassXC"_s, u"Secrets"_s});
    world.settings.ignoredPatterns.set({u"^IBAN [A-Z]{2}\\d+"_s, u"\\b\\d{3}-\\d{4}\\b"_s});
    SettingsWindow settings(
        {{view.window()}, world.store, world.settings, [] {}, u"X11 (set by RAVELO_PLATFORM)"_s});
    OnboardingController onboarding({view.window()}, world.settings, world.screens);
    QQuickWindow* window = playTitled(scene, settings, onboarding);
    if (window == nullptr) {
        play(scene, world, view);
        window = &view.window();
    }
    Updater updater(std::make_unique<SceneUpdates>(scene), u"0.2"_s);
    UpdateWindow updates({view.window()}, updater);
    if (scene.startsWith(u"update-"_s)) {
        updates.show();
        if (scene == u"update-installing") {
            updater.install();
        }
        settle();
        const QWindowList windows = QGuiApplication::topLevelWindows();
        window =
            qobject_cast<QQuickWindow*>(*std::ranges::find_if(windows, [&view](const QWindow* one) {
                return one->isVisible() && one != &view.window();
            }));
    }
    std::optional<Behind> behind;
    if (options.isSet(u"behind"_s)) {
        behind.emplace(*window, options.value(u"behind"_s));
    }

    if (options.isSet(u"png"_s)) {
        if (!window->grabWindow().save(options.value(u"png"_s))) {
            qFatal("cannot write %s", qPrintable(options.value(u"png"_s)));
        }
    }
    QJsonObject rectangles;
    collect(window->contentItem(), {}, rectangles);
    std::puts(QJsonDocument(rectangles).toJson().constData());
    return 0;
}
