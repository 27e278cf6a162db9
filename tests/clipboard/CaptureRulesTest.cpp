#include "clipboard/CaptureRules.h"
#include "ClipboardFixture.h"
#include "clipboard/FormRules.h"
#include "clipboard/SelectedTexts.h"
#include "platform/SelectedText.h"

#include <QElapsedTimer>

namespace ravelo {

namespace {

const auto token = u"ghp_ExampleExampleExampleExample4f2a"_s;

TEST(IgnorePattern, SaysWhereTheMistakeIs) {
    struct Case {
        const char* expression;
        const char* mistake;
    };

    const Case cases[] = {
        {"(\\d{3}-\\d{4}", "A bracket is not closed, at character 1"},
        {"a[)](b", "A bracket is not closed, at character 5"},
        {"\\(a([b", "A bracket is not closed, at character 5"},
        {"a)", "Unmatched closing parenthesis, at character 1"},
        {"*a", "Quantifier does not follow a repeatable item, at character 1"},
        {"\\b\\d{3}-\\d{4}\\b", ""},
    };
    for (const Case& c : cases) {
        const auto pattern = ignorePattern(QString::fromUtf8(c.expression));
        EXPECT_EQ(pattern ? QString() : pattern.error().message, QString::fromUtf8(c.mistake))
            << c.expression;
    }
}

TEST(IgnorePattern, EndsWhateverItIs) {
    QElapsedTimer clock;
    clock.start();
    for (const QString& expression : {u"(a+)+$"_s, u"(*LIMIT_MATCH=4000000000)(a|aa)+$"_s}) {
        EXPECT_EQ(tryPattern(*ignorePattern(expression), QString(60'000, u'a') + u'!'),
                  PatternAnswer::unknown);
    }
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(tryPattern(*ignorePattern(u"b"_s), QString(70'000, u'a') + u'b'),
              PatternAnswer::differs)
        << "only the beginning counts";
}

TEST_F(Clipboard, ignoresProgramsUnread) {
    manager->setRules({.programs = {u"keepassxc"_s, u"Secrets"_s}, .patterns = {}});
    const auto copiedBy = [this](const QStringList& names) {
        pasteboard.owner = {1, PasteboardOwner::Kind::program, names};
        pasteboard.offer({text("x")});
        settle();
        const bool kept = !store.clips().isEmpty();
        store.clearClips();
        return kept;
    };
    EXPECT_FALSE(copiedBy({u"keepassxc"_s, u"KeePassXC"_s}));
    EXPECT_FALSE(copiedBy({u"org.gnome.World.Secrets"_s}));
    EXPECT_EQ(pasteboard.asked(), QStringList());
    EXPECT_TRUE(copiedBy({u"secretsmanager"_s})) << "another name";
    EXPECT_TRUE(copiedBy({})) << "unknown";

    pasteboard.owner = {1, PasteboardOwner::Kind::program, {u"keepassxc"_s}};
    pasteboard.offer({text("passed on")});
    settle();
    pasteboard.owner = {2, PasteboardOwner::Kind::manager, {u"manager"_s}};
    pasteboard.offer({text("passed on")});
    settle();
    EXPECT_EQ(texts(), QStringList());
}

TEST_F(Clipboard, ignoresPatternsInOrderOfCopying) {
    manager->setRules(
        {.programs = {}, .patterns = ignorePatterns({u"("_s, u"^IBAN "_s, u"(a+)+$"_s})});
    for (const char* copied : {"one", "IBAN DE00", "two"}) {
        pasteboard.offer({text(copied)});
        settle();
    }
    pasteboard.offerText(QString(60'000, u'a') + u'!');
    settle();
    ASSERT_EQ(texts().size(), 3);
    EXPECT_EQ(texts().mid(1), QStringList({u"two"_s, u"one"_s}));
    EXPECT_EQ(store.clips()[0].secret, uncheckedText) << "the third pattern cannot be tried";
}

TEST_F(Clipboard, keepsSecretsInMemoryOnly) {
    QStringList told;
    QObject::connect(&*manager, &ClipboardManager::secretKept,
                     [&](const QString& form) { told.append(form); });
    store.setForgetAfter(Seconds(600));
    const auto copy = [this](const QString& copied) {
        pasteboard.offerText(copied);
        settle();
    };
    copy(u"ordinary"_s);
    copy(token);
    ASSERT_EQ(texts(), QStringList({token, u"ordinary"_s}));
    EXPECT_EQ(store.clips()[0].secret, u"github"_s);
    EXPECT_EQ(told, QStringList(u"github"_s));
    scheduler.advance(Seconds(300));
    copy(u"other"_s);
    copy(token);
    scheduler.advance(Seconds(500));
    EXPECT_EQ(texts().first(), token) << "copied again, it begins anew";
    scheduler.advance(Seconds(101));
    EXPECT_EQ(texts(), QStringList({u"other"_s, u"ordinary"_s}));

    using Secrets = CaptureRules::Secrets;
    manager->setRules({.programs = {}, .patterns = {}, .secrets = Secrets::dropped});
    copy(token);
    EXPECT_EQ(texts().first(), u"other"_s);
    manager->setRules({.programs = {}, .patterns = {}, .secrets = Secrets::asAnyText});
    copy(u"another"_s);
    copy(token);
    EXPECT_EQ(store.clips()[0].text, token);
    EXPECT_EQ(store.clips()[0].secret, QString());
    manager->setRules({});
    copy(u"one more"_s);
    copy(token);
    EXPECT_EQ(store.clips()[0].secret, QString()) << "it is stored anyway";
}

/// Selections of other programs, as a pasteboard.
class FakeSelectedText final : public SelectedText {
public:
    explicit FakeSelectedText(MemoryPasteboard& board) : board_(board) {}

    void setWatch(Watch watch) override { watched = watch == Watch::on; }

    [[nodiscard]] Handle onChange(std::function<void()> callback) override {
        return board_.onChange(std::move(callback));
    }

    [[nodiscard]] Handle read(PasteboardPlan plan,
                              std::function<void(PasteboardSnapshot)> done) override {
        return board_.read(std::move(plan), std::move(done));
    }

    bool watched = false;

private:
    MemoryPasteboard& board_;
};

TEST_F(Clipboard, keepsSelectedTextsOnlyIfSet) {
    MemoryPasteboard selection(scheduler);
    FakeSelectedText primary(selection);
    SelectedTexts selected(store, primary, scheduler, pause);
    const auto select = [&](const QList<PasteboardEntry>& forms) {
        selection.offer(forms);
        scheduler.advance(Seconds(0.3));
    };
    select({text("before")});
    EXPECT_FALSE(primary.watched);
    selected.setOn(true);
    EXPECT_TRUE(primary.watched);
    select({text("w")});
    select({text("wo")});
    select({text("word ")});
    scheduler.advance(Seconds(1));
    EXPECT_EQ(texts(), QStringList(u"word"_s)) << "only once it is selected";
    select({{u"image/png"_s, picture("png")}});
    select({text("pass"), secret});
    scheduler.advance(Seconds(1));
    pause.ignoreNext();
    select({text("pass")});
    scheduler.advance(Seconds(1));
    pause.pause({});
    select({text("pass")});
    scheduler.advance(Seconds(1));
    pause.resume();
    select({text("paused")});
    pause.pause({});
    pause.resume();
    scheduler.advance(Seconds(1));
    EXPECT_EQ(texts(), QStringList(u"word"_s));
    select({text("cleared")});
    store.clearClips();
    scheduler.advance(Seconds(1));
    selected.setOn(false);
    select({text("after")});
    scheduler.advance(Seconds(1));
    EXPECT_EQ(texts(), QStringList());
    EXPECT_FALSE(primary.watched);
}

TEST(FormRules, lookIntoMarkup) {
    struct Case {
        const char* name;
        PasteboardEntry form;
        bool kept;
    };

    const QByteArray key = "ghp_0123456789abcdefghijABCDEFGHIJ012345";
    const QString inUtf16 = u"\uFEFF<p title=\"%1\">"_s.arg(QString::fromLatin1(key));
    const Case cases[] = {
        {"harmless", {u"text/html"_s, "<b class='a-long-name_of.a-class'>abc</b>"}, true},
        {"attribute", {u"text/html"_s, "<p data-key=\"" + key + "\">abc</p>"}, false},
        {"UTF-16",
         {u"text/html"_s,
          QByteArray(reinterpret_cast<const char*>(inUtf16.utf16()), inUtf16.size() * 2)},
         false},
        {"a card in groups", {u"text/html"_s, "<p title='4111 1111 1111 1111'>abc</p>"}, false},
        {"broken lines",
         {u"text/rtf"_s, "{\\rtf1 " + QByteArray(key).insert(9, "\r\n") + "}"},
         false},
        {"address", {u"text/uri-list"_s, "file:///tmp/" + key + "\r\n"}, false},
        {"ignored", {u"text/html"_s, QByteArray(70'000, ' ') + "<p title='project-x'>"}, false},
        {"across a cut", {u"text/html"_s, QByteArray(59'995, ' ') + "project-x"}, false},
        {"a document", {u"application/vnd.ms-works"_s, key}, true},
    };
    CaptureRules rules;
    rules.patterns = ignorePatterns({u"project-x"_s});
    for (const Case& c : cases) {
        EXPECT_EQ(mayKeepForms(rules, u"abc"_s, {c.form}), c.kept) << c.name;
    }
    EXPECT_TRUE(mayKeepForms(rules, u"see "_s + QString::fromLatin1(key), {cases[1].form}))
        << "it is in the text, too";
    rules.secrets = CaptureRules::Secrets::asAnyText;
    EXPECT_TRUE(mayKeepForms(rules, u"abc"_s, {cases[1].form}));
}

} // namespace

} // namespace ravelo
