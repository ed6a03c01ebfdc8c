/*
 * Cancels any pending hide before starting a new countdown, so an earlier showing cannot cut this
 * one short.
 */
#include "gameplay/secret_mode/menus/ui_help_text.h"

namespace secret_mode {

void UIHelpText::OnEnable() {
    CancelCall(&UIHelpText::HideText);
    CallAfter(showTime, &UIHelpText::HideText);
}

void UIHelpText::HideText() { Hide(); }

}  // namespace secret_mode
