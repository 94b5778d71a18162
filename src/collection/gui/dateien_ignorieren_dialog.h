#pragma once

#include <QDialog>

#include <array>

class QLineEdit;

// "Dateien ausschließen": up to twelve words; the duplicate search by file information leaves out
// files whose tags contain one of them. The fields show and change the words the program keeps.
class Tzusatzoptionen_dateienignorieren : public QDialog {
    Q_OBJECT
public:
    explicit Tzusatzoptionen_dateienignorieren(QWidget* parent = nullptr);

    // E1 .. E12 (object names "E1" .. "E12").
    std::array<QLineEdit*, 12> E;
};
