/*
 * Tests how encoder settings become choice lists, default options and a command template.
 * liste_fuellen splits a ';' list and picks a default entry. conversionChoices gathers such lists
 * from CodecSettings and sets fehlt when a part is missing. defaultConversionOptions turns the
 * choices into options, and kommando_bauen joins settings and options into a template with %i and
 * %o placeholders. ExpandCommandTemplate later splits that template into arguments with the real
 * file names.
 */
#include "functions/conversion/conversion_command.h"

#include "exec/command_line.h"
#include "functions/conversion/encoder_choices.h"
#include "media/codec_presets.h"
#include "support/scripted_notifier.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// FFmpeg preset settings with an encoder path that contains a space, to exercise quoting.
CodecSettings presetSettings()
{
    CodecSettings settings;
    applyFfmpegEncoderPreset(settings, "/opt/ff mpeg/ffmpeg");
    return settings;
}
}  // namespace

TEST(EncoderChoices, ListeFuellenSelectsTheLastEntryWithTheDefault)
{
    // Each row gives the ';' list, the default, the expected entries, the index chosen and whether
    // the list counts as missing.
    const struct {
        const char* liste;
        const char* vorgabe;
        QStringList items;
        qsizetype selected;
        bool fehlt;
    } cases[] = {
        {"wav;mp3;ogg", "mp3", {"wav", "mp3", "ogg"}, 1, false},
        {"mp3;MP3 320;ogg", "mp3", {"mp3", "MP3 320", "ogg"}, 1, false},
        {"128k;256k;320k", "256", {"128k", "256k", "320k"}, 1, false},
        {" 22050 ; 44100;48000;", "44100", {"22050", "44100", "48000"}, 1, false},
        {"1;2", "", {"1", "2"}, 0, false},
        {"a;;b", "x", {"a", "b"}, 0, false},
        {"", "mp3", {}, -1, true},
        {" ; ", "", {}, -1, true},
    };
    // Entries are trimmed and empty ones dropped, and the last entry matching the default is
    // chosen. With "mp3", both "mp3" and "MP3 320" match, so index 1 wins, and "256" matches
    // "256k". No match or an empty default gives index 0, and an empty list gives -1 with fehlt
    // set.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.liste);
        bool fehlt = false;
        const EncoderChoice choice = liste_fuellen(c.liste, c.vorgabe, fehlt);
        EXPECT_EQ(choice.items, c.items);
        EXPECT_EQ(choice.selected, c.selected);
        EXPECT_EQ(fehlt, c.fehlt);
    }
}

TEST(EncoderChoices, TheFormStartsWithThePresetsDefaults)
{
    // The preset fills every list the choices need, so fehlt stays false.
    const ConversionChoices choices = conversionChoices(presetSettings());
    EXPECT_FALSE(choices.fehlt);
    // Of the encoder options only bitrate starts on; the others still carry a ready value, so
    // switching one on needs no typing.
    const ConversionOptions o = defaultConversionOptions(choices);
    EXPECT_EQ(o.format, "mp3");
    EXPECT_TRUE(o.nextToSource);
    EXPECT_TRUE(o.bitrate.on);
    EXPECT_EQ(o.bitrate.value, "256k");
    for (const EncoderOption* off :
         {&o.samplingrate, &o.channels, &o.framerate, &o.resolution, &o.offset, &o.limit, &o.userParameter})
        EXPECT_FALSE(off->on);
    EXPECT_EQ(o.samplingrate.value, "44100");
    EXPECT_EQ(o.channels.value, "2");
    EXPECT_EQ(o.framerate.value, "25");
    EXPECT_EQ(o.resolution.value, "scale=800:600");
    EXPECT_EQ(o.offset.value, "00:00:00.00");
    EXPECT_EQ(o.limit.value, "00:00:00.00");
}

TEST(EncoderChoices, AMissingEncoderOrListIsNoticed)
{
    // Each change empties one needed part: the encoder command, the format list (a lone blank
    // counts as empty), or one option's list.
    const std::function<void(CodecSettings&)> gaps[] = {
        [](CodecSettings& s) { s.ExtEncoderCMD.clear(); },
        [](CodecSettings& s) { s.ExtEncoderFormats = " "; },
        [](CodecSettings& s) { s.ExtEncoderAuswahlChannels.clear(); },
        [](CodecSettings& s) { s.ExtEncoderAuswahlScale.clear(); },
    };
    for (const auto& gap : gaps) {
        CodecSettings settings = presetSettings();
        gap(settings);
        EXPECT_TRUE(conversionChoices(settings).fehlt);
    }
    // Default-constructed settings are flagged as well.
    EXPECT_TRUE(conversionChoices(CodecSettings{}).fehlt);
}

TEST(KommandoBauen, EveryOptionInItsPlace)
{
    CodecSettings settings = presetSettings();
    // Quoted so the path with a space stays one word in the template.
    settings.ExtEncoderCMD = R"("/opt/ff mpeg/ffmpeg")";
    // Head and tail come from the preset's free, input and output parts; the last check in this
    // test swaps two of them.
    const QString head = R"("/opt/ff mpeg/ffmpeg" -loglevel quiet -i "%i" )";
    const QString tail = R"(-y "%o")";
    const ConversionOptions defaults = defaultConversionOptions(conversionChoices(settings));
    // Each row changes the defaults and names the whole expected template.
    const struct {
        const char* name;
        std::function<void(ConversionOptions&)> change;
        QString expected;
    } cases[] = {
        {"the defaults", [](ConversionOptions&) {}, head + "-b:a 256k " + tail},
        {"nothing on", [](ConversionOptions& o) { o.bitrate.on = false; }, head + tail},
        {"every option on",
         [](ConversionOptions& o) {
             for (EncoderOption* option :
                  {&o.samplingrate, &o.channels, &o.framerate, &o.resolution, &o.offset, &o.limit, &o.userParameter})
                 option->on = true;
             // Switched-on options appear in the order bitrate, sampling rate, channels, frame
             // rate, filter, start, end, and then the free parameter.
             o.userParameter.value = "-af volume=2";
         },
         head + "-b:a 256k -ar 44100 -ac 2 -r 25 -vf scale=800:600 -ss 00:00:00.00 -to 00:00:00.00  -af volume=2 "
             + tail},
        {"an empty free parameter adds nothing",
         [](ConversionOptions& o) {
             // A free parameter switched on without a value adds nothing.
             o.bitrate.on = false;
             o.userParameter.on = true;
         },
         head + tail},
        {"the free parameter only when on",
         [](ConversionOptions& o) {
             o.bitrate.on = false;
             // A value alone adds nothing while its option is off.
             o.userParameter.value = "-vn";
         },
         head + tail},
        {"values as typed",
         [](ConversionOptions& o) {
             o.bitrate.value = "192k";
             // A typed limit is used exactly as given, even though it is not one of the list
             // values.
             o.limit = {true, "00:01:00"};
         },
         head + "-b:a 192k -to 00:01:00 " + tail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConversionOptions options = defaults;
        c.change(options);
        EXPECT_EQ(kommando_bauen(settings, options), c.expected);
    }

    // The plain form: an input part with its option, the output alone.
    settings.ExtEncoderParamFrei = "-hide_banner";
    settings.ExtEncoderParamOut = R"("%o")";
    ConversionOptions options = defaults;
    options.bitrate.value = "192k";
    EXPECT_EQ(kommando_bauen(settings, options), R"("/opt/ff mpeg/ffmpeg" -hide_banner -i "%i" -b:a 192k "%o")");
}

TEST(KommandoBauen, MissingChoicesAreRefusedWithTheirWarning)
{
    // Each row breaks one input and names the warning kommando_bauen must show before it returns
    // nullopt.
    const struct {
        const char* name;
        std::function<void(CodecSettings&, ConversionOptions&)> change;
        QString warning;
    } cases[] = {
        {"no encoder", [](CodecSettings& s, ConversionOptions&) { s.ExtEncoderCMD = "  "; }, noEncoderText()},
        {"no format", [](CodecSettings&, ConversionOptions& o) { o.format = " "; },
         "Es muss ein Ausgabeformat gewählt werden!"},
        {"no folder",
         [](CodecSettings&, ConversionOptions& o) {
             o.nextToSource = false;
             o.destpath = " ";
         },
         "Es muss ein Ausgabeverzeichnis gewählt werden oder die Option deaktiviert werden!"},
        {"a switched-on option without value (its list is missing)",
         [](CodecSettings& s, ConversionOptions& o) {
             s.ExtEncoderAuswahlSamplingrate.clear();
             // Rebuilding the defaults after the list is cleared leaves the sampling-rate value
             // empty, so switching it on must be refused.
             o = defaultConversionOptions(conversionChoices(s));
             o.samplingrate.on = true;
         },
         "Bitte gewählte Paramter ausfüllen!"},
        {"an empty start point",
         [](CodecSettings&, ConversionOptions& o) {
             // A value of only spaces counts as unfilled.
             o.offset = {true, " "};
         },
         "Bitte gewählte Paramter ausfüllen!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh notifier per case, so each warning is checked on its own and none carries over.
        ScriptedNotifierScope messages;
        CodecSettings settings = presetSettings();
        ConversionOptions options = defaultConversionOptions(conversionChoices(settings));
        c.change(settings, options);
        messages->expect(MessageKind::Warning, c.warning);
        EXPECT_EQ(kommando_bauen(settings, options), std::nullopt);
    }
}

TEST(KommandoBauen, FileNamesGoIntoSingleArgumentsWhereverThePlaceholdersStand)
{
    CodecSettings settings = presetSettings();
    settings.ExtEncoderCMD = R"("/opt/ff mpeg/ffmpeg")";
    settings.ExtEncoderParamFrei = "-metadata comment=from:%I";
    settings.ExtEncoderParamIn = "-i%i";
    settings.ExtEncoderParamOut = R"(-f "%O" "%o")";
    ConversionOptions options = defaultConversionOptions(conversionChoices(settings));
    options.userParameter = {true, R"(-metadata "title=%i %o")"};
    // Names with quotes, $(...), a leading dash and a placeholder inside; each must arrive as one
    // argument and must not be expanded a second time.
    const QString input = R"(/m/a "b" $(c) %o.flac)";
    const QString output = "/o/-x %i.mp3";
    const std::optional<QString> templ = kommando_bauen(settings, options);
    ASSERT_TRUE(templ);
    EXPECT_EQ(ExpandCommandTemplate(*templ, {{"%i", input}, {"%o", output}}),
              (QStringList{"/opt/ff mpeg/ffmpeg", "-metadata", "comment=from:" + input, "-i" + input, "-b:a", "256k",
                           "-metadata", "title=" + input + " " + output, "-f", output, output}));
}
