// The first scene's question, with the logo above it, on the right half of the screen.
#pragma once

class UserConsentManager;

// Sets the manager's `TermsPanel`, which starts hidden.
void AddConsentPanel(UserConsentManager& manager);
