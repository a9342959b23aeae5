#pragma once
// The one UI kit every screen is built with, on the ObjectBuilder: placement and panels
// (Layout.h), labels, buttons and bars (Widgets.h), dialogs and the loading panel (Dialogs.h), the
// canvas and the menus' backdrop (CanvasRoot.h), the colours (Palette.h) and the null-safe
// listeners (Bindings.h).

#include "content/ui/Bindings.h"
#include "content/ui/CanvasRoot.h"
#include "content/ui/Dialogs.h"
#include "content/ui/Layout.h"
#include "content/ui/Palette.h"
#include "content/ui/Widgets.h"
