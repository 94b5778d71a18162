/*
 * Writes and reads the list file of the automatic selection. AutoSelectionListWriter appends lines
 * through a TTextFileWriter opened in append mode. The first error while opening, writing or
 * closing drops that writer, marks the list as incomplete and logs the reason, so every later line
 * is ignored and close() returns false. readSelectionList reads the whole file back, splits it
 * into lines and groups the path lines into blocks. A block is closed by a blank line or by the
 * comment that names its kept file.
 */
#include "functions/duplicates/selection_list_file.h"

#include "functions/duplicates/duplicate_search_run.h"
#include "session/session.h"
#include "storage/text_file_writer.h"

#include <QFile>

#include <exception>

namespace {
// The comment naming the kept file, also when an editor took the blank after the colon away.
const QString keptFileLinePrefix = QStringLiteral("# ") + keptFileComment.arg(QString()).trimmed();
}  // namespace

// If the file cannot be opened, writer_ stays null and failed_ is set, so every later autowahl_log
// call writes nothing.
AutoSelectionListWriter::AutoSelectionListWriter(const QString& path) : path_(path)
{
    try {
        writer_ = std::make_unique<TTextFileWriter>(path, TTextFileWriter::Mode::Append);
    } catch (const std::exception& e) {
        failed(e.what());
    }
}

AutoSelectionListWriter::~AutoSelectionListWriter() = default;

void AutoSelectionListWriter::autowahl_log(ListLine art, const QString& text)
{
    // A null writer means that opening or an earlier write failed, so this line is dropped.
    if (!writer_)
        return;
    try {
        switch (art) {
            case ListLine::Path:
                writer_->WriteLine(text);
                break;
            case ListLine::Comment:
                writer_->WriteLine(QStringLiteral("# ") + text);
                break;
            case ListLine::Blank:
                writer_->WriteLine(QString());
                break;
        }
    } catch (const std::exception& e) {
        failed(e.what());
    }
}

// Returns true only when the file opened and every line and the final Close succeeded; an
// exception from Close also counts as a failure.
bool AutoSelectionListWriter::close()
{
    if (writer_) {
        try {
            writer_->Close();
        } catch (const std::exception& e) {
            failed(e.what());
        }
    }
    return !failed_;
}

// Also called from the constructor, where writer_ is still null and the reset changes nothing.
void AutoSelectionListWriter::failed(const char* reason)
{
    // A writer that failed once may hold a half-written block: nothing more goes into this file.
    writer_.reset();
    failed_ = true;
    statusframe().addlog(autoSelectionListFile,
                         QStringLiteral("Fehler beim Schreiben des Log") + "\n\r" + QString::fromUtf8(reason));
}

std::optional<std::vector<SelectionListBlock>> readSelectionList(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // A UTF-8 byte-order mark added by an editor would otherwise become part of the first path.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    std::vector<SelectionListBlock> blocks;
    SelectionListBlock block;
    // Only a block with paths or a kept-file comment is stored, so a run of blank lines adds no
    // empty block; the block is reset in both cases.
    const auto endBlock = [&] {
        if (!block.paths.isEmpty() || block.kept)
            blocks.push_back(std::move(block));
        block = SelectionListBlock{};
    };
    // The condition start <= size lets the text after the last newline form a final line. A file
    // ending in a newline therefore yields one last empty line, and that line only ends the block.
    for (qsizetype start = 0; start <= bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line(bytes.constData() + start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        const QString text = QString::fromUtf8(line);
        if (text.trimmed().isEmpty()) {
            endBlock();
        } else if (text.startsWith(keptFileLinePrefix)) {
            // The prefix ends at the colon. For "# Behaltene Datei: /a/x.mp3" the rest is "
            // /a/x.mp3", the single blank is dropped and kept becomes "/a/x.mp3". Without the
            // blank the rest is taken as it stands.
            const QString kept = text.mid(keptFileLinePrefix.size());
            block.kept = kept.startsWith(QLatin1Char(' ')) ? kept.mid(1) : kept;
            // The kept-file comment closes its block, so the paths after it start a new block.
            endBlock();
        } else if (!text.startsWith(QLatin1Char('#'))) {
            block.paths << text;
        }
    }
    endBlock();
    return blocks;
}
