#pragma once
// Modal dialogs that leave the tray icon usable: each blocks only its owner's windows, so timer
// ticks, tray clicks and the tray menu go on while it is open.

#include <QString>

class QDialog;
class QWidget;

namespace zelvo {

// Shows the dialog modally over its parent and returns its result when it closes.
int RunModal(QDialog& dialog);

// An information box with one OK button, captioned "Information"; a carriage return breaks a line.
void ShowInformation(QWidget* owner, const QString& text);

}  // namespace zelvo
