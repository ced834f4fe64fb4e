// The form a project page's file was opened in, so that a save writes it back
// as it came: an encrypted project, or a plain file in its own encoding.
#pragma once

#include <optional>
#include <string>

namespace tarvel {

class MainWindow;

enum class FileForm { Project, PlainGb, PlainUtf8 };
// The line ends a plain file is written back with; the editor holds CRLF.
enum class LineEnds { Crlf, Lf, Cr };

// What a plain file's bytes read as: valid UTF-8 holding non-ASCII text is
// UTF-8, anything else GB18030; a file whose only line ends are LF (or CR)
// keeps them, any other keeps CRLF.
struct PlainText {
    std::string utf8;
    FileForm form = FileForm::PlainGb;
    LineEnds lineEnds = LineEnds::Crlf;
};
// Nothing when the bytes are no text: a control byte other than tab, CR and
// LF, or bytes valid neither as UTF-8 nor as GB18030 (a save would change them).
std::optional<PlainText> readPlainText(const std::string& bytes);
// The editor's UTF-8 text as a plain file of that form and line ends.
std::string plainBytes(const std::string& utf8, FileForm form, LineEnds lineEnds = LineEnds::Crlf);

// Per project page of the window; Project (and CRLF) until a plain file is loaded.
FileForm pageFileForm(MainWindow& w, int page);
void setPageFileForm(MainWindow& w, int page, FileForm form, LineEnds lineEnds = LineEnds::Crlf);
// The page's text as its plain file is written back: its encoding, its line ends.
std::string plainPageBytes(MainWindow& w, int page);

// The file the page was last opened from (its path, GB2312); empty for a page
// begun on the start page.
std::string pageOpenedFile(const MainWindow& w, int page);
// Every open of a file into a page counts: an open or a save that waited for
// the keyring tells from the count whether another file was opened meanwhile.
void notePageFileOpened(MainWindow& w, int page, const std::string& path);
void forgetPageOpenedFile(MainWindow& w, int page);
int fileOpenCount(MainWindow& w);

}  // namespace tarvel
