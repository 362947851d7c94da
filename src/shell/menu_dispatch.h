// Carries out the command the main menu returned.
#pragma once

// Sets menuKey to 0 only when the user cancels quitting.
void DispatchMenuCommand(char& menuKey);

// "Wollen Sie wirklich beenden ?": true = quit.
void QuitDialog(bool& answer);

// "Sollen die Graphen in ein Bild gezeichnet werden (j/n): ": 'j' or 'n', typed in lower case.
void AskAllInOne(char& answer);
