// The form a project page's file was opened in, so that a save writes it back
// as it came: an encrypted project, or a plain file in its own encoding.
#pragma once

#include <string>

namespace tarvel {

class MainWindow;

enum class FileForm { Project, PlainGb, PlainUtf8 };

// What a plain file's bytes read as: valid UTF-8 holding non-ASCII text is
// UTF-8, anything else GB18030. lossless is false when the GB18030 reading
// does not give the same bytes back (the save would change them).
struct PlainText {
    std::string utf8;
    FileForm form = FileForm::PlainGb;
    bool lossless = true;
};
PlainText readPlainText(const std::string& bytes);
// The editor's UTF-8 text as the form writes a plain file.
std::string plainBytes(const std::string& utf8, FileForm form);

// Per project page of the window; Project until a plain file is loaded.
FileForm pageFileForm(MainWindow& w, int page);
void setPageFileForm(MainWindow& w, int page, FileForm form);

// The message shown when a plain file holds bytes that cannot be kept (GB2312).
const std::string& lossyPlainFileMessage();

}  // namespace tarvel
