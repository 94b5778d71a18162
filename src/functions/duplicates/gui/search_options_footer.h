#pragma once

#include <functional>

class QDialog;
class QSlider;
class QVBoxLayout;

// The lower part every options dialog of the searches shares: the thread slider ("% PC-Leistung
// verwenden", Min .. Max = one thread .. one per processor), the warning, and "Ok", which applies the
// dialog's values and closes it.
void addSearchOptionsFooter(QDialog* dialog, QVBoxLayout* layout, QSlider* trThreads, int threads,
                            const std::function<void()>& apply);
