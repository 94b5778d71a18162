/*
 * Checks reading and writing the program settings through the ini file: defaults for a missing
 * file, round trips of every key, and how codec strings are escaped on disk. It also covers how
 * the list of folders ("composition") is read and capped, and the bookkeeping done at each program
 * start.
 */
#include "session/app_settings.h"
#include "storage/ini_file.h"
#include "support/test_environment.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct SettingsFileTest : ::testing::Test {
    QTemporaryDir dir;
    QString path() const { return dir.filePath("Veltrasond_Portable.ini"); }

    // Writes through one IniFile and reads through a fresh one, so only what reached the disk is
    // compared.
    AppSettings roundTrip(const AppSettings& written)
    {
        IniFile out(path());
        EXPECT_TRUE(out.load());
        saveSettings(out, written);
        EXPECT_TRUE(out.save());
        IniFile in(path());
        EXPECT_TRUE(in.load());
        AppSettings read;
        loadSettings(in, read);
        return read;
    }
};

// Gives every string key of the codec settings a distinct value.
void setAllCodecStrings(CodecSettings& c, const QString& value)
{
    // The running number makes every field differ, for example "1wert ;x " for the first field. A
    // value read under the wrong key would then show up.
    int index = 0;
    for (QString* field : {&c.ExtDecoderCMD,
                           &c.ExtDecoderPipeoutParam,
                           &c.ExtDecoderTempDir,
                           &c.ExtEncoderCMD,
                           &c.ExtEncoderParamFrei,
                           &c.ExtEncoderParamIn,
                           &c.ExtEncoderParamOut,
                           &c.ExtEncoderFormats,
                           &c.ExtEncoderHelp,
                           &c.ExtEncoderParamOffset,
                           &c.ExtEncoderAuswahlOffset,
                           &c.ExtEncoderParamLimit,
                           &c.ExtEncoderAuswahlLimit,
                           &c.ExtEncoderParamSamplingrate,
                           &c.ExtEncoderAuswahlSamplingrate,
                           &c.ExtEncoderParamChannels,
                           &c.ExtEncoderAuswahlChannels,
                           &c.ExtEncoderParamBitrate,
                           &c.ExtEncoderAuswahlBitrate,
                           &c.ExtEncoderParamFramerate,
                           &c.ExtEncoderAuswahlFramerate,
                           &c.ExtEncoderParamScale,
                           &c.ExtEncoderAuswahlScale})
        *field = QString::number(++index) + value;
}
}  // namespace

TEST_F(SettingsFileTest, MissingFileIsCreatedAndEveryKeyHasItsDefault)
{
    IniFile ini(path());
    ASSERT_TRUE(ini.load());
    EXPECT_TRUE(QFile::exists(path()));
    AppSettings read;
    read.dpiscaling = false;  // must come back as the default
    loadSettings(ini, read);
    const AppSettings defaults;
    EXPECT_EQ(read.instdatum, 0);
    EXPECT_EQ(read.progvers, "");
    EXPECT_EQ(read.userid, "");
    EXPECT_EQ(read.ucount, 0);
    EXPECT_FALSE(read.debugstart);
    EXPECT_TRUE(read.dpiscaling);
    EXPECT_FALSE(read.barrierefrei);
    EXPECT_TRUE(read.unicodetags);
    EXPECT_EQ(read.replacefilechar, QLatin1Char(' '));
    EXPECT_EQ(read.dpabfragepos, 1);
    EXPECT_TRUE(read.letztezusammenstellung.isEmpty());
    EXPECT_EQ(read.codecs, defaults.codecs);
}

TEST_F(SettingsFileTest, EveryKeySurvivesARoundTrip)
{
    AppSettings s;
    s.instdatum = 46000;
    s.progvers = "1.00.00.01";
    s.userid = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    s.ucount = 17;
    s.debugstart = true;
    s.dpiscaling = false;
    s.barrierefrei = true;
    s.unicodetags = false;
    s.replacefilechar = QLatin1Char('_');
    s.dpabfragepos = 3;
    s.letztezusammenstellung = {"!/music/a/", "/music/b; c=d/", "[manuelle Dateiauswahl]"};
    s.codecs.ExtDecoderVerwenden = true;
    s.codecs.ExtDecoderPipeModus = true;
    // The trailing blank tests trimming. The three strings set next hold quotes and '=', which the
    // file escapes.
    setAllCodecStrings(s.codecs, "wert ;x ");
    s.codecs.ExtDecoderCMD = R"("/usr/bin/ffmpeg" -i "%i" -f wav "%o")";
    s.codecs.ExtEncoderParamScale = R"(-vf scale="w=640:h=480")";
    s.codecs.ExtEncoderHelp = R"(-h "full" a=b #1)";

    const AppSettings read = roundTrip(s);
    EXPECT_EQ(read.instdatum, s.instdatum);
    EXPECT_EQ(read.progvers, s.progvers);
    EXPECT_EQ(read.userid, s.userid);
    EXPECT_EQ(read.ucount, s.ucount);
    EXPECT_EQ(read.debugstart, s.debugstart);
    EXPECT_EQ(read.dpiscaling, s.dpiscaling);
    EXPECT_EQ(read.barrierefrei, s.barrierefrei);
    EXPECT_EQ(read.unicodetags, s.unicodetags);
    EXPECT_EQ(read.replacefilechar, s.replacefilechar);
    EXPECT_EQ(read.dpabfragepos, s.dpabfragepos);
    EXPECT_EQ(read.letztezusammenstellung, s.letztezusammenstellung);
    CodecSettings expected = s.codecs;
    setAllCodecStrings(expected, "wert ;x");  // stored trimmed
    expected.ExtDecoderCMD = s.codecs.ExtDecoderCMD;
    expected.ExtEncoderParamScale = s.codecs.ExtEncoderParamScale;
    expected.ExtEncoderHelp = s.codecs.ExtEncoderHelp;
    EXPECT_EQ(read.codecs, expected);
}

TEST_F(SettingsFileTest, CodecStringsAreStoredWithTheirEscapes)
{
    AppSettings s;
    s.codecs.ExtDecoderCMD = R"("/usr/bin/ffmpeg" -i "%i" -f wav "%o")";
    s.codecs.ExtEncoderParamScale = R"(-vf scale="w=640")";
    s.codecs.ExtEncoderAuswahlScale = "a=b";
    s.codecs.ExtEncoderHelp = R"(-h "x=y")";
    IniFile out(path());
    ASSERT_TRUE(out.load());
    saveSettings(out, s);
    ASSERT_TRUE(out.save());

    const QByteArray bytes = readFile(path());
    // The file starts with the UTF-8 byte order mark and then a section. Lines end in CRLF.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF["));
    // In the decoder command each double quote is stored as '#'.
    EXPECT_TRUE(bytes.contains("\r\nExtDecoderCMD=#/usr/bin/ffmpeg# -i #%i# -f wav #%o#\r\n"));
    // In the two scale keys each '=' is stored as '$'. The help string is written as it is, quotes
    // and '=' included. Reading undoes all of this, as the round trip checks.
    EXPECT_TRUE(bytes.contains("\r\nExtEncoderParamScale=-vf scale$\"w$640\"\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nExtEncoderAuswahlScale=a$b\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nExtEncoderHelp=-h \"x=y\"\r\n"));
    EXPECT_EQ(roundTrip(s).codecs, s.codecs);
}

TEST_F(SettingsFileTest, NamesIgnoreCaseAndACompositionEndsAtItsFirstGap)
{
    // Section and key names differ in case from the ones written. The composition entries skip
    // number 3.
    writeFile(path(),
              "[konfig]\r\nucount=5\r\nReplaceFileChar=\r\n[VerzeichnisAutomatik]\r\n"
              "VERZ1=/a/\r\nverz2=!/b/\r\nverz4=/d/\r\n");
    IniFile ini(path());
    ASSERT_TRUE(ini.load());
    AppSettings read;
    loadSettings(ini, read);
    EXPECT_EQ(read.ucount, 5);
    EXPECT_EQ(read.replacefilechar, QLatin1Char(' '));  // empty reads as a blank
    // Reading stops at the first missing number, so "/d/" under verz4 is never reached.
    EXPECT_EQ(read.letztezusammenstellung, (QStringList{"/a/", "!/b/"}));
}

TEST_F(SettingsFileTest, SavingACompositionReplacesTheOldOneAndKeepsAtMost25)
{
    AppSettings s;
    for (int i = 1; i <= 30; ++i)
        s.letztezusammenstellung << QStringLiteral("/dir%1/").arg(i);
    AppSettings read = roundTrip(s);
    // Of 30 entries only the first 25 are stored, so the last one read is "/dir25/".
    ASSERT_EQ(read.letztezusammenstellung.size(), 25);
    EXPECT_EQ(read.letztezusammenstellung.last(), "/dir25/");

    s.letztezusammenstellung = {"/only/"};
    read = roundTrip(s);
    EXPECT_EQ(read.letztezusammenstellung, QStringList{"/only/"});

    // An empty composition leaves the stored one alone.
    s.letztezusammenstellung.clear();
    read = roundTrip(s);
    EXPECT_EQ(read.letztezusammenstellung, QStringList{"/only/"});
}

TEST_F(SettingsFileTest, StartBookkeeping)
{
    IniFile ini(path());
    ASSERT_TRUE(ini.load());
    ini.writeInteger("FORM_Mainform", "TOP", 5);
    AppSettings s;
    int draws = 0;
    // Each draw returns the next counter value modulo the bound. The 25 draws of the id are
    // therefore 0 to 24, which gives the letters in order.
    const auto random = [&](int bound) { return (draws++) % bound; };
    // On the first start the stored version is empty and differs from the one given. The main
    // window's placement is therefore dropped, and the given day becomes the install day.
    registerProgramStart(ini, s, "1.00.00.01", 46000, random);
    EXPECT_EQ(s.userid, "ABCDEFGHIJKLMNOPQRSTUVWXY");  // 25 letters, never Z
    EXPECT_EQ(s.ucount, 1);
    EXPECT_EQ(s.instdatum, 46000);
    EXPECT_FALSE(ini.hasKey("FORM_Mainform", "TOP"));

    // The same version again: counted, same id, same install day, placement kept.
    ini.writeInteger("FORM_Mainform", "TOP", 5);
    registerProgramStart(ini, s, "1.00.00.01", 46010, random);
    EXPECT_EQ(s.userid, "ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(s.ucount, 2);
    EXPECT_EQ(s.instdatum, 46000);
    EXPECT_TRUE(ini.hasKey("FORM_Mainform", "TOP"));

    // Another version: the install day is today and the main window's placement is forgotten.
    registerProgramStart(ini, s, "1.01.00.01", 46020, random);
    EXPECT_EQ(s.instdatum, 46020);
    EXPECT_EQ(s.progvers, "1.01.00.01");
    EXPECT_FALSE(ini.hasKey("FORM_Mainform", "TOP"));
    EXPECT_EQ(s.ucount, 3);
    // The start count is also written to the file, under KONFIG/UCOUNT.
    EXPECT_EQ(ini.readInteger("KONFIG", "UCOUNT", 0), 3);
}

TEST_F(SettingsFileTest, DaySerialCountsFromTheEndOf1899)
{
    // Day 0 is the first date checked. The second pins the count across many years and leap days.
    EXPECT_EQ(daySerial(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(daySerial(QDate(2026, 12, 12)), 46368);
}
