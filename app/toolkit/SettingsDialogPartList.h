#pragma once
// The settings dialog's parts, each named here once. From these rows come the parts interface
// (ISettingsDialogParts), the slots both toolkits fill (TSettingsDialogParts), the logic's members
// (TForm2), the test doubles and the design table (app/design/SettingsDialogDesign.h). Each
// toolkit builds the parts in its constructor: app/qt/QtSettingsDialog.cpp,
// app/win32/Win32SettingsDialog.cpp.
//
// One row a part; the parts that take the keyboard come in its order:
//   PART(interface, name)                                a part with no place on the dialog
//   PLACED(interface, name, parent, caption, left, top, width, height[, checked])
//                                                        a part at its place in its parent (none:
//                                                        the dialog's client area); a check box's
//                                                        or radio button's start state
//   DECOR(name, parent, caption, left, top, width, height)
//                                                        a panel or text the logic never touches

#include "app/toolkit/PartList.h"

#define ZELVO_SETTINGS_DIALOG_PARTS(PART, PLACED, DECOR)                                                             \
  PART(IDialogWindow, Window)                                                                                        \
  DECOR(Panel1, , "", 0, 0, 225, 433)                     /* holds every part but Save and Abort */                  \
  PLACED(ISpinEdit, SpinEdit1, Panel1, "", 80, 8, 73, 22) /* the refresh interval, 100 to 9999 ms */                 \
  PLACED(IButton, Button1, Panel1, "Text color - Main window", 8, 116, 209, 25)                                      \
  PLACED(IButton, Button2, Panel1, "Background color - Main window", 8, 148, 209, 25)                                \
  PLACED(IButton, Button3, Panel1, "Text color - Labers", 8, 180, 209, 25)                                           \
  PLACED(IButton, Button5, Panel1, "Background color - Gauges", 8, 212, 209, 25)                                     \
  PLACED(IButton, Button6, Panel1, "Progress color - Gauges", 8, 244, 209, 25)                                       \
  PLACED(ICheckBox, CheckBox2, Panel1, "Show bevels", 8, 40, 209, 17, true)                                          \
  PLACED(ICheckBox, CheckBox3, Panel1, "Show gauge borders", 8, 64, 209, 17, true)                                   \
  PLACED(IRadioButton, RadioButton1, Panel1, "On icon click - Show balloon hint", 8, 318, 209, 17, true)             \
  PLACED(IRadioButton, RadioButton2, Panel1, "On icon click - Show/Hide window", 8, 336, 209, 17)                    \
  PLACED(IButton, Button8, Panel1, "Text color - System tray Icon", 8, 278, 209, 25)                                 \
  DECOR(Panel2, Panel1, "", 7, 366, 209, 57) /* frames the hint */                                                   \
  DECOR(Label3, Panel2, "Hint: Click the outer border of the window and drag it into your favorite position!", 8, 8, \
        193, 41)                                                                                                     \
  PLACED(ICheckBox, CheckBox1, Panel1, "Stay on top", 8, 88, 209, 17) /* moves the menu's mark only */               \
  DECOR(Label1, Panel1, "Refresh every ", 8, 12, 72, 14)                                                             \
  DECOR(Label2, Panel1, "miliseconds", 160, 12, 64, 14)                                                              \
  PLACED(IButton, Button7, , "Save", 32, 440, 75, 25)                                                                \
  PLACED(IButton, Button4, , "Abort", 112, 440, 75, 25)                                                              \
  PART(IColorDialog, ColorDialog1)  /* shared by the six colour buttons */                                           \
  PART(IMessageBoxes, MessageBoxes) /* over the dialog */

// The logic's handler of each event of a part: EVENT(part, event, handler of TForm2). A check
// box's handler runs at every change of its state, by the user or by the settings reader.
#define ZELVO_SETTINGS_DIALOG_EVENTS(EVENT)  \
  EVENT(Button1, OnClick, Button1Click)      \
  EVENT(Button2, OnClick, Button2Click)      \
  EVENT(Button3, OnClick, Button3Click)      \
  EVENT(Button5, OnClick, Button5Click)      \
  EVENT(Button6, OnClick, Button6Click)      \
  EVENT(Button8, OnClick, Button8Click)      \
  EVENT(Button4, OnClick, Button4Click)      \
  EVENT(Button7, OnClick, Button7Click)      \
  EVENT(CheckBox2, OnChange, CheckBox2Click) \
  EVENT(CheckBox3, OnChange, CheckBox3Click) \
  EVENT(CheckBox1, OnChange, CheckBox1Click)

// Every part the logic drives alike, as X(interface, name, ...); the decoration is left out.
#define ZELVO_EACH_SETTINGS_DIALOG_PART(X) ZELVO_SETTINGS_DIALOG_PARTS(X, X, ZELVO_SKIP)
