// Small modal prompts on the prompt form (prompt_dialog.h). Each creates the
// form, shows it, reads it and frees it. Only OK accepts: a refused prompt
// gives an empty text. Outputs passed by reference are handed back whether
// or not the prompt was accepted. Without an application object nothing is
// shown: the prompts give empty texts and leave their outputs alone.
//
// Lists of names or choices are lines (CRLF or LF).
#pragma once
#include <QString>

namespace vlm {

// The name as typed (not trimmed). Empty or blank names are refused with
// "Please define name!", names in usedNames (trimmed, ignoring case) with
// "Name already used!". With a check caption a check box shows in the given
// state, and an accepted name gets "|TRUE" or "|FALSE" appended.
QString AskName(const QString& title, const QString& usedNames, const QString& defaultText,
                const QString& checkCaption = {}, bool checked = false);

// A new entry's name (refused when in usedNames), titled and labelled
// Caption, with Label and Explanation above it on a pale note.
QString InputUniqueName(const QString& caption, const QString& label, const QString& explanation,
                        const QString& usedNames);

// One of the choices (the first preselected); titled with the application.
QString AskChoice(const QString& prompt, const QString& choices);

// A name and an option from a drop-down list: optionToSelect is selected when
// listed (none when not), the first option when it is empty. The add-folder
// button creates a folder of the open project's web folder and selects it.
QString AskNameWithOption(const QString& title, const QString& label, const QString& options,
                          const QString& optionToSelect, QString& chosenOption);

// A menu name and an external link.
QString AskNameAndLink(const QString& title, QString& link);

// A language name (refused when in usedNames), its site name and the index
// of its character set (in the order of CharsetChoices).
QString AskNameSiteCharset(const QString& title, const QString& usedNames, const QString& nameLabel,
                           const QString& charsetLabel, const QString& siteLabel, int& charsetIndex, QString& siteName);

// A preset name, typed or picked from presetNames (lines, or names
// separated by "|").
QString AskPresetName(const QString& title, const QString& presetNames);

// Shows a message with a "Do not show this message anymore" box; true when
// the box was ticked, however the form was closed. `height` is the form's
// height in pixels.
bool ShowMessageWithDontShow(const QString& message, int height, const QString& buttonCaption);

}  // namespace vlm
