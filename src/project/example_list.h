// The example list on the "例程" page: the project and dialect files of the
// examples folder, opened in their dialect when selected.
#pragma once

#include <string>
#include <vector>

namespace tarvel {

class MainWindow;

// Whether a name is listed: ".ZivHTML", ".ZivCSS", ".ZivJS", ".ZivASP",
// ".ZivVS" or ".ZivPHP" occurs in it.
bool isListedExample(const std::string& name);
// The project page an item opens as (prefixed forms only), or -1.
int examplePageOf(const std::string& item);

// Lists the examples folder: items for the listed names, examplePaths for all.
void fillExampleList(MainWindow& w);
// Opens the selected example.
void onExampleListItemSelected(MainWindow& w);

// Connects the list's selection and fills the shell slot.
void connectExampleList(MainWindow& w);

}  // namespace tarvel
