// The five text dialects' files: their loaders and their open, save and
// save-as commands, one family driven by a table of the dialects.
#pragma once

#include "project/page_file_form.h"
#include "project/unsaved_work.h"

#include <optional>
#include <string>

namespace tarvel {

class MainWindow;

// What a dialect file reads as: the decrypted text in Chinese mode, or, when
// nothing decrypts, the file itself as plain text in English mode. Nothing
// when the file is encrypted and the password did not come.
struct DialectFileContent {
    std::string textGb;
    bool chinese = false;
};
std::optional<DialectFileContent> readDialectFileContent(const std::string& fileBytes);

// Loads a file into the editor of project page 1 to 5 (CSS .. PHP), after
// asking when the editor holds text.
void loadDialectFile(MainWindow& w, int page, const std::string& path);
// Every open of a text dialect's file (menu, file box, example list, command
// line): a file that cannot be read is refused before anything changes;
// otherwise the editor shows in place of the start page and the file loads.
// False when refused or when the user kept the editor's text.
bool openDialectFile(MainWindow& w, int page, const std::string& path);

// The bytes a text page is written as under a file name: the text the save
// took from the page, encrypted for a project (or a name with the dialect's
// project extension), else the plain file's own encoding.
std::optional<std::string> dialectPageFileBytes(MainWindow& w, int page, const PageWork& state,
                                                const std::string& name);
// Writes page 1 to 5 under its working name into its dialect folder; false
// (after the message) when that failed.
bool saveDialectProject(MainWindow& w, int page);

// The menu commands of project page 1 to 5.
void onOpenDialectMenuSelected(MainWindow& w, int page);
void onSaveDialectMenuSelected(MainWindow& w, int page);
void onSaveAsDialectMenuSelected(MainWindow& w, int page);

// Connects the fifteen menu items.
void connectDialectFiles(MainWindow& w);

// What an open shows of a file: a project's decrypted text (Chinese mode) or
// a plain file's text (English mode).
struct FileToOpen {
    std::string projectText;          // GB2312; empty for a plain file
    std::optional<PlainText> plain;   // set for a plain file
};
// The one check of every open: the file's content, or nothing, after a
// message, when its path holds a control character, or (naming the file and
// why) when it cannot be read, is encrypted but
// does not decrypt with the file password, or is neither a project nor text.
// Then nothing is changed, and a later save cannot overwrite the file with
// what a plain read would show.
std::optional<FileToOpen> readFileToOpen(const std::string& path);

// The question every open asks before it clears an editor; true on Yes.
bool confirmReplacingEditorText();

}  // namespace tarvel
