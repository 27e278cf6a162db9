// Pausing, secrets, notices, and the locked store.

#include "SampleData.h"
#include "Stage.h"

namespace ravelo {

using namespace Qt::StringLiterals;

namespace {

/// Copied two minutes ago.
void addSecrets(Stage& stage) {
    PanelWorld& world = stage.world;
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

void pointAtSecret(Stage& stage) {
    stage.hand.point(u"card0"_s);
    settle(Milliseconds(300));
    stage.hand.point(u"card0/reveal"_s);
}

void pauseFor(std::optional<Seconds> time, Stage& stage) {
    stage.world.pause.pause(time);
    settle();
    stage.world.scheduler.advance(minute * 3);
    stage.hand.point(u"pause"_s);
}

void failToSave(Stage& stage) {
    stage.world.notices.saveFailed(Notices::Source::store, u"the disk is full"_s);
    stage.world.scheduler.advance(minute * 2);
}

void answerWrongly(Stage& stage) {
    stage.hand.click(u"locked/passphrase"_s);
    stage.hand.type(u"wrong horse"_s);
    stage.hand.click(u"openStore"_s);
    stage.world.scheduler.advance(Seconds(1));
    stage.hand.type(u"wrong horse"_s);
    stage.rest = Milliseconds(200);
}

} // namespace

Scenes captureScenes() {
    return {
        {u"pause"_s, nothing,
         [](Stage& stage) {
             stage.hand.click(u"pause"_s);
             settle(Milliseconds(300));
             stage.hand.point(u"pauseMenu/item0"_s);
         }},
        {u"paused"_s, nothing,
         [](Stage& stage) {
             pauseFor(minute * 15, stage);
         }},
        {u"paused-on"_s, nothing,
         [](Stage& stage) {
             pauseFor({}, stage);
         }},
        {u"paused-menu"_s, nothing,
         [](Stage& stage) {
             pauseFor(minute * 15, stage);
             stage.hand.click(u"pause"_s, Qt::RightButton);
         }},
        {u"secret"_s, addSecrets, pointAtSecret},
        {u"secret-held"_s, addSecrets,
         [](Stage& stage) {
             pointAtSecret(stage);
             stage.hand.hold(u"card0/reveal"_s);
         }},
    };
}

Scenes noticeScenes() {
    return {
        {u"notice-fails"_s, nothing, failToSave},
        {u"notice-saved-again"_s, nothing,
         [](Stage& stage) {
             failToSave(stage);
             stage.world.notices.saved(Notices::Source::store);
         }},
        {u"notice-aside"_s, nothing,
         [](Stage& stage) {
             stage.world.notices.putAside(Notices::Source::store, u"/x/store.json.unreadable"_s);
         }},
        {u"notice-aside-preferences"_s, nothing,
         [](Stage& stage) {
             stage.world.notices.putAside(Notices::Source::preferences,
                                          u"/x/preferences.json.unreadable"_s);
         }},
        {u"locked"_s, nothing, nothing},
        {u"locked-passphrase"_s, nothing, answerWrongly},
        {u"locked-copies"_s, nothing,
         [](Stage& stage) {
             stage.world.notices.setLocked(stage.view.features().vault.title(),
                                           u"New copies are sealed until then."_s,
                                           u"Unlock\u2026"_s);
         }},
    };
}

} // namespace ravelo
