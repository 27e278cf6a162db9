#include "secrets/SecretForms.h"

#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace ravelo {

using namespace Qt::StringLiterals;

namespace {

QString found(const QString& text, KeyLikeWords words = KeyLikeWords::no) {
    const SecretForm* form = SecretForms::of(text, words);
    return form ? form->id : u"none"_s;
}

KeyLikeWords wordsFor(const SecretForm& form) {
    return form.check == SecretForm::Check::entropy ? KeyLikeWords::yes : KeyLikeWords::no;
}

TEST(SecretForms, HoldWhatTheirExamplesSay) {
    QSet<QString> ids;
    for (const SecretForm& form : SecretForms::all()) {
        SCOPED_TRACE(form.id.toStdString());
        EXPECT_TRUE(form.expression.isValid()) << qPrintable(form.expression.errorString());
        EXPECT_FALSE(form.name.isEmpty());
        EXPECT_FALSE(ids.contains(form.id));
        ids.insert(form.id);
        EXPECT_EQ(form.yes.size(), 3);
        EXPECT_EQ(form.no.size(), 3);
        for (const QString& text : form.yes) {
            EXPECT_EQ(found(text, wordsFor(form)), form.id) << qPrintable(text);
        }
        for (const QString& text : form.no) {
            EXPECT_EQ(found(text, wordsFor(form)), u"none"_s) << qPrintable(text);
        }
    }
    EXPECT_GE(ids.size(), 13);
    EXPECT_EQ(found(u"x7Qm2Zt9Kp4Rv8Ls1Wd6Hy3B"_s), u"none"_s) << "words are a choice";
}

class Generator {
public:
    QString letters(const QString& from, int count) {
        QString text;
        for (int i = 0; i < count; ++i) {
            text += from[number(0, int(from.size()) - 1)];
        }
        return text;
    }

    int number(int lowest, int highest) {
        return std::uniform_int_distribution<int>(lowest, highest)(random_);
    }

    QString alnum(int count) { return letters(base62_ + u""_s, count); }

    QString url(int count) { return letters(base62_ + u"_-"_s, count); }

    QString hex(int count) { return letters(u"0123456789abcdef"_s, count); }

    /// With the check digit that makes it `length` long.
    QString card(const QString& prefix, int length) {
        const QString body = prefix + letters(u"0123456789"_s, length - 1 - int(prefix.size()));
        int sum = 0;
        for (qsizetype i = 0; i < body.size(); ++i) {
            const int digit = body[body.size() - 1 - i].digitValue();
            sum += i % 2 == 0 ? digit / 5 + digit * 2 % 10 : digit;
        }
        return body + QString::number((10 - sum % 10) % 10);
    }

    QString jwt(const QByteArray& header) {
        const auto encoded = [](const QByteArray& bytes) {
            return QString::fromLatin1(
                bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        };
        return encoded(header) + u'.' + encoded("{\"sub\":\"" + alnum(12).toLatin1() + "\"}") +
               u'.' + url(43);
    }

    QString pem(const QString& kind) {
        QString text = u"-----BEGIN "_s + kind + u"PRIVATE KEY-----\n"_s;
        for (int line = number(1, 40); line > 0; --line) {
            text += letters(base62_ + u"+/"_s, 64) + u'\n';
        }
        return letters(u"ab \n"_s, number(0, 80)) + text + u"-----END "_s + kind +
               u"PRIVATE KEY-----\n"_s;
    }

    template <typename... Texts>
    QString one(const Texts&... texts) {
        const QStringList list{QStringView(texts).toString()...};
        return list[number(0, int(list.size()) - 1)];
    }

private:
    const QString base62_ = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"_s;
    std::mt19937 random_{1};
};

QString grouped(const QString& card, QChar separator) {
    QString text = card;
    for (int at = 4; at < text.size(); at += 5) {
        text.insert(at, separator);
    }
    return text;
}

using Make = std::function<QString(Generator&)>;

const QHash<QString, Make> makers = {
    {u"pem-openssh"_s,
     [](Generator& g) {
         return g.pem(u"OPENSSH "_s);
     }},
    {u"pem"_s,
     [](Generator& g) {
         return g.pem(g.one(u"", u"RSA ", u"EC ", u"ENCRYPTED ", u"DSA "));
     }},
    {u"github"_s,
     [](Generator& g) {
         return g.one(g.one(u"ghp_", u"gho_", u"ghu_", u"ghs_", u"ghr_") + g.alnum(36),
                      u"github_pat_"_s + g.alnum(22) + u'_' + g.alnum(59));
     }},
    {u"gitlab"_s,
     [](Generator& g) {
         return g.one(u"glpat-", u"gldt-", u"glrt-", u"glptt-") + g.url(g.number(20, 50));
     }},
    {u"aws"_s,
     [](Generator& g) {
         return g.one(u"AKIA"_s + g.letters(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ234567"_s, 16),
                      u"AWS_SECRET_ACCESS_KEY="_s + g.alnum(40));
     }},
    {u"slack"_s,
     [](Generator& g) {
         return g.one(u"xoxb-", u"xoxp-") + g.letters(u"0123456789"_s, 12) + u'-' +
                g.letters(u"0123456789"_s, 12) + u'-' + g.alnum(24);
     }},
    {u"stripe"_s,
     [](Generator& g) {
         return g.one(u"sk_live_", u"sk_test_", u"rk_live_") + g.alnum(g.number(24, 99));
     }},
    {u"anthropic"_s,
     [](Generator& g) {
         return g.one(u"sk-ant-api03-", u"sk-ant-oat01-") + g.url(95);
     }},
    {u"openai"_s,
     [](Generator& g) {
         return g.one(u"sk-"_s + g.alnum(48), u"sk-proj-"_s + g.url(156));
     }},
    {u"google"_s,
     [](Generator& g) {
         return g.one(u"AIza"_s + g.url(35), u"GOCSPX-"_s + g.url(28), u"ya29."_s + g.url(200));
     }},
    {u"jwt"_s,
     [](Generator& g) {
         return g.one(u"", u"Bearer ") + g.jwt(g.number(0, 1)
                                                   ? "{\"alg\":\"HS256\",\"typ\":\"JWT\"}"
                                                   : "{\"typ\": \"JWT\", \"alg\": \"RS256\"}");
     }},
    {u"card"_s,
     [](Generator& g) {
         const QString card =
             g.one(g.card(u"4"_s, 16), g.card(u"53"_s, 16), g.card(u"2345"_s, 16),
                   g.card(u"34"_s, 15), g.card(u"6011"_s, 16), g.card(u"36"_s, 14));
         return g.one(card, grouped(card, u' '), grouped(card, u'-'));
     }},
    {u"word"_s,
     [](Generator& g) {
         return g.alnum(g.number(40, 64));
     }},
};

TEST(SecretForms, FindAThousandOfEach) {
    Generator generator;
    for (const SecretForm& form : SecretForms::all()) {
        ASSERT_TRUE(makers.contains(form.id)) << qPrintable(form.id);
        int missed = 0;
        QString example;
        for (int i = 0; i < 1000; ++i) {
            const QString text = makers[form.id](generator);
            if (found(text, wordsFor(form)) != form.id) {
                ++missed;
                example = text;
            }
        }
        EXPECT_EQ(missed, 0) << qPrintable(form.id) << ", such as " << qPrintable(example);
    }
}

TEST(SecretForms, AreMasked) {
    struct Case {
        QString text;
        QString shown;
    };

    const Case cases[] = {
        {u" ghp_ExampleExampleExampleExample4f2a\n"_s, u"ghp_••••••4f2a"_s},
        {u"4242-4242-4242-4242"_s, u"•••• •••• •••• 4242"_s},
        {SecretForms::withId(u"pem-openssh"_s)->yes[1], u"OpenSSH private key"_s},
    };
    for (const Case& c : cases) {
        const SecretForm* form = SecretForms::of(c.text, KeyLikeWords::no);
        ASSERT_NE(form, nullptr) << qPrintable(c.text);
        const MaskedSecret shown = masked(c.text, *form);
        EXPECT_EQ(shown.beginning + shown.dots + shown.ending, c.shown);
    }
    const MaskedSecret brief = masked(u"fifteen letters"_s, *SecretForms::withId(u"github"_s));
    EXPECT_EQ(brief.beginning + brief.dots + brief.ending, u"••••••"_s);
}

} // namespace

} // namespace ravelo
