// The vocabulary that every screen is written in. Each call adds one finished widget to a parent and returns
// what the rules need of it.
//
//     const theme::Dialog quit = theme::AddDialog(canvas, "QuitPanel", "logout", "Leave the city?");
//     theme::AddBody(quit.body, "Question", "Your progress is saved.");
//     Object& row = theme::AddRow(quit.body, "Answers");
//     theme::AddButton(row, "OnClickNo", {"close", "Stay"}).OnClick.Bind(quit.root, &Object::Hide);
//
// An on-screen control is named for the axis or button that it publishes, any other button for what it calls.
#pragma once

#include "content/screens/theme/bars.h"
#include "content/screens/theme/buttons.h"
#include "content/screens/theme/labels.h"
#include "content/screens/theme/panels.h"
#include "content/screens/theme/thumb_controls.h"
