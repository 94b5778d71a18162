#pragma once

class QWidget;

// Settings every form follows: scaling with the screen resolution (applied by Qt for the whole
// application at start) and the accessibility mode, in which small buttons are made at least
// 30 pixels high so they are easier to hit.
class TFormHook {
public:
    static void SetFormScaleable(bool on);
    static bool GetFormScaleable();
    static void SetFormAccessibility(bool on);
    static bool GetFormAccessibility();

    // Applies the accessibility mode to the buttons of a form; call it when the form is built.
    static void hook(QWidget* form);
};
