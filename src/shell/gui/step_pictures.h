#pragma once

#include <QPixmap>

// The wizard's small pictures, drawn rather than loaded so that no resource files are needed.
QPixmap activeStepPicture();
QPixmap doneStepPicture();
QPixmap resultPendingPicture();
