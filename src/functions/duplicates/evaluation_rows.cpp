/*
 * Builds the three display rows for a file. Placeholder rows are used while the file is read, and
 * rows with texts read from disk follow.
 */
#include "functions/duplicates/evaluation_rows.h"

#include "media/file_types.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
const QString indent = QStringLiteral("       ");

REvaluationFileRows rowsWith(const REvaluationFile& file, bool preview, const QString& second, const QString& third)
{
    // Every row carries the file's tableIndex, so all three rows refer to the same table row. Each
    // label is prefixed with the fixed indent.
    const auto row = [&](const QString& label, const QString& value, char kind) {
        return REvaluationRow{indent + label, value, file.tableIndex, QLatin1Char(kind)};
    };
    return {row(QCoreApplication::translate("EvaluationRows", "Datei:"), file.path, 'f'),
            preview ? row(QCoreApplication::translate("EvaluationRows", "Vorschau"), QString(), 'p')
                    : row(QCoreApplication::translate("EvaluationRows", "Tags:"), second, 't'),
            row(QCoreApplication::translate("EvaluationRows", "Info:"), third, 'i')};
}
}  // namespace

bool showsPreview(const QString& path, bool previewOn) { return previewOn && IsFileType(path, ft_image); }

REvaluationFileRows evaluationLoadingRows(const REvaluationFile& file, bool previewOn)
{
    return rowsWith(file, showsPreview(file.path, previewOn), evaluationLoadingText(), evaluationLoadingText());
}

REvaluationFileRows evaluationRows(const REvaluationFile& file, bool previewOn, TEvaluationTextReader& reader)
{
    // A missing file gets no preview and the missing text in both of its later rows, and no tags
    // are read for it.
    if (!QFileInfo::exists(file.path))
        return rowsWith(file, false, evaluationMissingText(), evaluationMissingText());
    const bool preview = showsPreview(file.path, previewOn);
    QString tags;
    if (!preview) {
        // An image without a preview shows its size and date first. The tag text is then appended
        // directly, with no separator.
        if (IsFileType(file.path, ft_image))
            tags = TEvaluationTextReader::pictureText(file.path);
        tags += reader.tagText(file.path);
    }
    return rowsWith(file, preview, tags, TEvaluationTextReader::infoText(file));
}
