#pragma once

// Registers in the current session every form that can be hosted in the menu or the content panel under its class name
// (see content_host.h). Forms are listed here, not registered by themselves, because a form file
// in a static library that nothing references would not even be linked.
void registerAllForms();
