// The print preview window model rendered by the Qt preview dialog.
#pragma once

#include "output/print_preview.h"
#include "platform/qt/qt_forms.h"

class QWidget;

namespace gui {

// The dialog showing the model's documents; closing it (its Close button, Escape or the
// close box) closes the model through `forms`.
QWidget *makePrintPreviewView(output::PrintPreview &model, qtui::QtForms &forms, QWidget *parent);

} // namespace gui
