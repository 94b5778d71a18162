/*
 * Identifies a file by its fingerprint. It decodes the file, builds a fingerprint and compares it
 * with each loaded entry of a fingerprint store, collecting the referenced files that match.
 * TitleSearch keeps the loaded store in fcomparer and its path in floadedPath, so later searches
 * with the same path skip the reload. takeTagsOfFile then copies the present tags of a chosen file
 * into records.
 */
#include "functions/tags/title_search.h"

#include "fingerprint/afp_decoder.h"
#include "fingerprint/afp_decoder_settings.h"
#include "fingerprint/afp_memory.h"
#include "media/advanced_tag.h"
#include "media/codec_settings.h"
#include "storage/ini_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// Both thresholds are passed as the minimum percentages to both afpcomp calls.
constexpr int minimumPercentAudio = 85;
constexpr int minimumPercentImage = 95;

// The decoder settings of the settings file; the defaults (built-in decoding) when there is none,
// which is not created by reading it.
CodecSettings decoderSettings(const QString& iniName)
{
    CodecSettings settings;
    IniFile ini(iniName);
    // An empty or missing name, or a settings file that fails to load, keeps the defaults.
    if (!iniName.isEmpty() && QFileInfo::exists(iniName) && ini.load())
        loadCodecSettings(ini, settings);
    return settings;
}

TitleSearch::Result failure(const QString& message) { return {TitleSearch::Outcome::Failed, {}, message}; }
}  // namespace

// An empty path gives false without asking the store.
bool DataMemoryExists(const QString& dbpath) { return !dbpath.isEmpty() && TAFPmemory::DataMemoryExists(dbpath); }

bool TitleSearch::loadStore(const QString& dbPath)
{
    // The same non-empty path returns at once; an empty path always goes on and then fails.
    if (!dbPath.isEmpty() && floadedPath == dbPath)
        return true;
    // The path is forgotten before the load, so a failed load leaves nothing remembered and the
    // next call tries again.
    fcomparer.afploadsetup(0);
    floadedPath.clear();
    // Reading a missing store would create an empty one in the folder.
    if (!DataMemoryExists(dbPath) || !fcomparer.loadfromafpmemory(dbPath, false))
        return false;
    floadedPath = dbPath;
    return true;
}

TitleSearch::Result TitleSearch::search(const QString& file, const QString& dbPath, const QString& iniName,
                                        const StatusReport& status)
{
    const auto report = [&status](const QString& text) {
        if (status)
            status(text);
    };
    report(QCoreApplication::translate("TitleSearch", "Analysiere Datei"));
    TAFPDecoder decoder;
    configureAfpDecoder(decoder, decoderSettings(iniName));
    RAFP afp;
    if (!decoder.AFPDecode(file, afp))
        return failure(QCoreApplication::translate(
            "TitleSearch", "Datei konnte nicht gelesen werden, bitte prüfen Sie die Decodereinstellungen"));
    // A file that decodes but yields no usable fingerprint gets its own message, distinct from a
    // decode failure.
    if (!afp.loaded || afp.p1.empty() || afp.p2.empty())
        return failure(
            QCoreApplication::translate("TitleSearch", "Es konnte kein gültiger Fingerabdruck erstellt werden"));

    report(QCoreApplication::translate("TitleSearch", "Lade Daten"));
    if (!loadStore(dbPath))
        return failure(QCoreApplication::translate("TitleSearch", "Fehler beim Laden der Datenbank"));
    report(QCoreApplication::translate("TitleSearch", "Durchsuche Datenbank"));
    // The searched fingerprint goes into a new slot. The returned index is compared with each
    // loaded slot.
    const int searched = fcomparer.afpload(-1, afp);
    Result result;
    // Only the slots read from the store have a file; the ones after them hold earlier searches.
    for (int slot = 0; slot < fcomparer.datacountloaded(); ++slot) {
        if (!fcomparer.afpcheck(slot))
            continue;
        QString info1;
        QString info2;
        int offset = 0;
        int percent = 0;
        // The first call, with true as its third argument, decides whether a slot gets the locked
        // comparison. Only slots that pass both calls count.
        if (!fcomparer.afpcomp(searched, slot, true, true, minimumPercentAudio, minimumPercentImage, info1, info2,
                               offset, percent))
            continue;
        // The full series is fetched from the store for this comparison only.
        fcomparer.afpLockRow(slot);
        const bool same = fcomparer.afpcomp(searched, slot, false, true, minimumPercentAudio, minimumPercentImage,
                                            info1, info2, offset, percent);
        fcomparer.afpUnlockRow(slot);
        QString reference;
        // The searched file itself and repeated references are left out, so two slots that
        // reference one file give a single entry.
        if (same && fcomparer.getReference(slot, reference) && !reference.isEmpty() && reference != file
            && !result.files.contains(reference))
            result.files << reference;
    }
    // NoMatch carries a message for the user, while Found leaves the message empty.
    if (result.files.isEmpty()) {
        report(QCoreApplication::translate("TitleSearch", "Keine Übereinstimmung gefunden"));
        return {Outcome::NoMatch,
                {},
                QCoreApplication::translate("TitleSearch", "Es wurde leider kein Treffer in der Datenbank gefunden")};
    }
    report(QCoreApplication::translate("TitleSearch", "Identische Titel gefunden"));
    result.outcome = Outcome::Found;
    return result;
}

bool takeTagsOfFile(const QString& file, RAdvancedTags& advanced, RSimpleTags& simple, QString& error)
{
    error.clear();
    // Existence is checked first, so a missing file gets an explaining error instead of a bare
    // false.
    if (!QFileInfo::exists(file)) {
        error = QCoreApplication::translate("TitleSearch",
                                            "Datei %1 existiert nicht, daher konnte kein Tag übernommen werden")
                    .arg(file);
        return false;
    }
    bool taken = false;
    TSimpleTag simpleTag;
    // Only a present tag replaces its out parameter; the other is left as it was. The result is
    // true when either tag was taken, and false with an empty error when neither was present.
    if (simpleTag.loadfromfile(file) && simpleTag.tagPresent()) {
        simple = simpleTag.supportedtags();
        taken = true;
    }
    TAdvancedTag advancedTag;
    if (advancedTag.loadfromfile(file, false) && advancedTag.TagPresent()) {
        advanced = advancedTag.supportedtags();
        taken = true;
    }
    return taken;
}
