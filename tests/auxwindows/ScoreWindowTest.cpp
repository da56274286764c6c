/*
 * Tests the score window that the main window's cmdDecrypt mouse-down handler opens, and the two
 * key texts that window shows. The fixture triggers that handler and returns the implicit
 * frmDecrypt instance. Its helpers gather the four text areas in one fixed order, so a test can
 * take a snapshot of every text and compare it later. The window tests check layout, styling,
 * pasting, that Decrypt Score leaves every area as it was, and that leaving the window destroys it
 * so the next opening starts fresh. The key tests turn each key text from Base64 into hex and then
 * into DER, and parse that DER with OpenSSL to show the two texts form one RSA pair.
 */
#include "MainWindowFixture.h"
#include "auxwindows/ScoreKeys.h"
#include "auxwindows/frmDecrypt.h"
#include "framework/PushButton.h"
#include "framework/TextArea.h"

#include <openssl/evp.h>
#include <openssl/x509.h>
#include <QClipboard>
#include <QGuiApplication>
#include <memory>

using namespace Qt::StringLiterals;
using namespace testing_support;

namespace {

class ScoreWindowTest : public MainWindowTest {
protected:
    // The score window as its only opener reaches it: the main window's invisible label.
    frmDecrypt& openScoreWindow() {
        // The handler's result is then fetched as the implicit instance, so each test works on the
        // very window the click showed.
        openMainWindow().cmdDecrypt_MouseDown(0, 0);
        return fw::implicitInstance<frmDecrypt>();
    }

    // textsOf follows this order, so two snapshots taken with it can be compared element by
    // element.
    static QList<fw::TextArea*> areas(frmDecrypt& window) {
        return {window.EncryptedTextArea(), window.DecryptedTextArea(), window.PublicKeyArea(),
                window.PrivateKeyArea()};
    }
    static QStringList textsOf(frmDecrypt& window) {
        QStringList texts;
        for (fw::TextArea* area : areas(window)) {
            texts << area->Text();
        }
        return texts;
    }
};

// The placements are checked only after the resize, so they must still hold when the content is
// larger than the 1134x764 it starts at.
TEST_F(ScoreWindowTest, theControlsLieWhereTheLayoutPutsThemAndThePrivateKeyLiesLeftOfTheWindow) {
    const std::initializer_list<Placement> placements = {
        {"EncryptedTextArea", "frmDecrypt", {45, 67, 477, 587}},
        {"DecryptedTextArea", "frmDecrypt", {657, 67, 477, 587}},
        {"cmdExit", "frmDecrypt", {1034, 666, 80, 20}},
        {"cmdDecrypt", "frmDecrypt", {256, 666, 108, 20}},
        {"cmdPaste", "frmDecrypt", {70, 666, 125, 20}},
        {"PublicKeyArea", "frmDecrypt", {534, 20, 111, 711}},
        {"PrivateKeyArea", "frmDecrypt", {-169, 67, 120, 589}},
    };
    frmDecrypt& window = openScoreWindow();
    QWidget* content = window.content();
    // This is asserted because the later size check adds to it: 1134+200 gives 1334 and 764+100
    // gives 864.
    ASSERT_EQ(content->size(), QSize(1134, 764));
    EXPECT_EQ(window.windowTitle(), u"Untitled"_s);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);

    window.resize(window.size() + QSize(200, 100));
    EXPECT_EQ(content->size(), QSize(1334, 864)) << "the window can be resized";

    expectLaidOut(&window, content, placements);
    // The private key area starts at x -169 and is 120 wide, so its right edge is -169+120-1 =
    // -50, left of the content.
    EXPECT_LT(window.PrivateKeyArea()->geometry().right(), 0) << "never seen although visible";
    // The decrypted area starts at x 657 and is 477 wide: its right edge is 1133, and 1133+1 =
    // 1134 is the content width before the resize.
    EXPECT_EQ(window.DecryptedTextArea()->geometry().right() + 1, 1134) << "meets the right edge as laid out";
}

TEST_F(ScoreWindowTest, theAreasAreEditableBlackOnWhiteAndTheButtonsAreNoDefaults) {
    frmDecrypt& window = openScoreWindow();
    for (fw::TextArea* area : areas(window)) {
        SCOPED_TRACE(area->objectName().toStdString());
        EXPECT_FALSE(area->isReadOnly());
        EXPECT_EQ(area->TextColor(), QColor(Qt::black));
        // 0xFFFFFF is white written as an RGB value, and QColor compares equal to it as such.
        EXPECT_EQ(area->BackColor(), QColor(0xFFFFFF));
        EXPECT_TRUE(area->tabChangesFocus());
    }
    const QList<std::pair<fw::PushButton*, QString>> buttons{{window.cmdExit(), u"Exit"_s},
                                                             {window.cmdDecrypt(), u"Decrypt Score"_s},
                                                             {window.cmdPaste(), u"Paste Code"_s}};
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->Caption(), caption);
        EXPECT_FALSE(button->isDefault());
    }
    // Only the two code areas start empty; the key areas start with the key texts, which
    // theKeyAreasShowTheKeyTextsLineByLine checks.
    EXPECT_EQ(window.EncryptedTextArea()->Text(), QString());
    EXPECT_EQ(window.DecryptedTextArea()->Text(), QString());
}

// What a key text must decode back to.
struct KeyForm {
    const char* name;
    QString (*text)();
    // characters is the full length including the carriage returns, lines the count after
    // splitting on carriage returns, lastLine the length of the final line, and derBytes the size
    // of the decoded DER.
    int characters;
    int lines;
    int lastLine;
    int derBytes;
};

// The DER of a key text: lines joined, Base64 decoded, then the upper-case hex read back.
QByteArray derOf(const QString& keyText, QString* hexOut) {
    // Removing the carriage returns joins the lines into one Base64 string, and
    // AbortOnBase64DecodingErrors makes any other stray character fail the decode.
    const QByteArray base64 = keyText.toLatin1().replace('\r', QByteArray());
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    // When decoding fails, hexOut is left as it was and the empty result then fails every size
    // check and every parse.
    if (!decoded) {
        return {};
    }
    *hexOut = QString::fromLatin1(*decoded);
    // The decoded Base64 is itself hex text, and each pair of its digits becomes one byte: 320 hex
    // characters give 160 DER bytes.
    return QByteArray::fromHex(*decoded);
}

using PKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// d2i_PUBKEY advances bytes past what it consumed, so comparing bytes with the end of the input
// finds DER that holds more than one key.
PKey parsePublic(const QByteArray& der) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    PKey key(d2i_PUBKEY(nullptr, &bytes, long(der.size())), &EVP_PKEY_free);
    if (key && bytes != reinterpret_cast<const unsigned char*>(der.constData()) + der.size()) {
        key.reset();  // bytes left over: not exactly one key
    }
    return key;
}

// The PKCS #8 wrapper must also span the whole input; EVP_PKCS82PKEY then builds the key, and the
// wrapper is freed on return while the returned pointer owns the key.
PKey parsePrivate(const QByteArray& der) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    std::unique_ptr<PKCS8_PRIV_KEY_INFO, decltype(&PKCS8_PRIV_KEY_INFO_free)> info(
        d2i_PKCS8_PRIV_KEY_INFO(nullptr, &bytes, long(der.size())), &PKCS8_PRIV_KEY_INFO_free);
    if (!info || bytes != reinterpret_cast<const unsigned char*>(der.constData()) + der.size()) {
        return {nullptr, &EVP_PKEY_free};
    }
    return {EVP_PKCS82PKEY(info.get()), &EVP_PKEY_free};
}

// Public key worked through: 5 lines of 76 plus a last line of 48 make 428 Base64 characters, and
// the 5 carriage returns bring that to 433. 428/4*3 - 1 pad = 320 hex characters, which is 160
// bytes. For the private key, 22*76 + 20 + 22 = 1714 characters, which gives 1268 hex characters
// and 634 bytes.
TEST(ScoreKeysTest, eachKeyTextIsHexOfItsDerInBase64InLinesOf76JoinedByCarriageReturns) {
    const KeyForm forms[] = {
        {"public", &auxwindows::scorePublicKeyText, 433, 6, 48, 160},
        {"private", &auxwindows::scorePrivateKeyText, 1714, 23, 20, 634},
    };
    for (const KeyForm& form : forms) {
        SCOPED_TRACE(form.name);
        const QString text = form.text();
        EXPECT_EQ(text.size(), form.characters);
        EXPECT_FALSE(text.contains(u'\n'));
        const QStringList lines = text.split(u'\r');
        ASSERT_EQ(lines.size(), form.lines);
        // Every line except the last must hold exactly 76 characters.
        for (int i = 0; i + 1 < lines.size(); ++i) {
            EXPECT_EQ(lines[i].size(), 76) << "line " << i + 1;
        }
        EXPECT_EQ(lines.last().size(), form.lastLine);
        // A single pad character means the decoded length is 2 more than a multiple of 3, as 320
        // is.
        EXPECT_TRUE(lines.last().endsWith(u'=') && !lines.last().endsWith(u"=="_s)) << "one pad character";

        QString hex;
        const QByteArray der = derOf(text, &hex);
        EXPECT_EQ(der.size(), form.derBytes);
        EXPECT_EQ(hex.size(), 2 * form.derBytes);
        EXPECT_EQ(hex, hex.toUpper()) << "upper-case hexadecimal";
    }
}

TEST(ScoreKeysTest, theKeysAreOneRsaPairWithA1024BitModulus) {
    QString hex;
    PKey publicKey = parsePublic(derOf(auxwindows::scorePublicKeyText(), &hex));
    PKey privateKey = parsePrivate(derOf(auxwindows::scorePrivateKeyText(), &hex));
    ASSERT_TRUE(publicKey) << "an X.509 SubjectPublicKeyInfo";
    ASSERT_TRUE(privateKey) << "a PKCS #8 PrivateKeyInfo";

    for (EVP_PKEY* key : {publicKey.get(), privateKey.get()}) {
        EXPECT_EQ(EVP_PKEY_get_base_id(key), EVP_PKEY_RSA);
        EXPECT_EQ(EVP_PKEY_get_bits(key), 1024);
    }
    // EVP_PKEY_eq returns 1 only when the public parts match, so this ties the public key to the
    // private one.
    EXPECT_EQ(EVP_PKEY_eq(publicKey.get(), privateKey.get()), 1) << "the public key of that private key";
}

TEST_F(ScoreWindowTest, theKeyAreasShowTheKeyTextsLineByLine) {
    frmDecrypt& window = openScoreWindow();
    EXPECT_EQ(window.PublicKeyArea()->Text(), auxwindows::scorePublicKeyText());
    EXPECT_EQ(window.PrivateKeyArea()->Text(), auxwindows::scorePrivateKeyText());
    EXPECT_EQ(window.PublicKeyArea()->Text().size(), 433);
    EXPECT_EQ(window.PrivateKeyArea()->Text().size(), 1714);
    // The six blocks match the six carriage-return-separated lines of the public key text, so each
    // line appears as its own line in the area.
    EXPECT_EQ(window.PublicKeyArea()->document()->blockCount(), 6);
}

// The hand-typed text makes sure that pasting replaces what the area holds instead of appending to
// it.
TEST_F(ScoreWindowTest, pastingTwiceLeavesOneCopyOfTheClipboardReplacingWhatWasTyped) {
    frmDecrypt& window = openScoreWindow();
    QGuiApplication::clipboard()->setText(u"SCORE-CODE 42\nsecond line"_s);
    QTest::keyClicks(window.EncryptedTextArea(), u"typed by hand"_s);
    ASSERT_EQ(window.EncryptedTextArea()->Text(), u"typed by hand"_s);

    click(window.cmdPaste());
    // The clipboard's line feed comes back from Text() as a carriage return, the same line break
    // the key texts use.
    EXPECT_EQ(window.EncryptedTextArea()->Text(), u"SCORE-CODE 42\rsecond line"_s);
    // A second paste of the same clipboard gives the same text, not two copies.
    click(window.cmdPaste());
    EXPECT_EQ(window.EncryptedTextArea()->Text(), u"SCORE-CODE 42\rsecond line"_s);

    EXPECT_EQ(window.DecryptedTextArea()->Text(), QString());
    // Pasting shows no message box.
    EXPECT_TRUE(services.boxes().isEmpty());
}

TEST_F(ScoreWindowTest, pastingAnEmptyClipboardLeavesTheAreaEmpty) {
    frmDecrypt& window = openScoreWindow();
    window.EncryptedTextArea()->setText(u"an old code"_s);
    // An empty clipboard still replaces the old code, leaving nothing.
    QGuiApplication::clipboard()->clear();

    click(window.cmdPaste());

    EXPECT_EQ(window.EncryptedTextArea()->Text(), QString());
}

TEST_F(ScoreWindowTest, decryptScoreChangesNoArea) {
    frmDecrypt& window = openScoreWindow();
    window.EncryptedTextArea()->setText(u"pasted code"_s);
    window.DecryptedTextArea()->setText(u"typed result"_s);
    window.PublicKeyArea()->setText(u"edited public key"_s);
    // The snapshot is taken after the edits, so the comparison covers texts set by a user as well
    // as the laid-out ones.
    const QStringList before = textsOf(window);

    click(window.cmdDecrypt());

    EXPECT_EQ(textsOf(window), before);
    // The window stays open and no box appears: Decrypt Score has no visible effect.
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(services.boxes().isEmpty());
}

// Both ways out are run in turn, each from a freshly opened window.
TEST_F(ScoreWindowTest, afterExitOrTheCloseBoxTheNextOpeningStartsFromTheLayout) {
    const std::pair<const char*, void (*)(frmDecrypt&)> ways[] = {
        {"Exit", [](frmDecrypt& window) { click(window.cmdExit()); }},
        {"close box", [](frmDecrypt& window) { window.close(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        frmDecrypt& first = openScoreWindow();
        const QStringList fresh = textsOf(first);
        // The QPointer becomes null once the window is destroyed, which is how the test shows that
        // leaving it deletes it.
        QPointer<frmDecrypt> old(&first);
        for (fw::TextArea* area : areas(first)) {
            area->setText(u"edited"_s);
        }

        leave(first);
        // Deferred deletes run only here, so checking the pointer before this line would still
        // find the window.
        flushDeferredDeletes();
        // Asserted because a window that survived would be reused by the next opening, and its
        // edited texts would then make the comparison meaningless.
        ASSERT_TRUE(old.isNull());
        frmDecrypt& second = openScoreWindow();

        EXPECT_EQ(textsOf(second), fresh);
        EXPECT_EQ(second.EncryptedTextArea()->Text(), QString());
        EXPECT_EQ(second.PublicKeyArea()->Text(), auxwindows::scorePublicKeyText());
        // Closing and flushing at the end lets the next way start from a window that does not yet
        // exist.
        second.close();
        flushDeferredDeletes();
    }
}

}  // namespace
