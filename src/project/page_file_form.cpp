// Plain or project form of each project page's file.
#include "project/page_file_form.h"

#include "app/main_window.h"
#include "app/project_pages.h"
#include "platform/code_editor.h"
#include "platform/text.h"

#include <QVariant>

namespace tarvel {
namespace {

// Remembers how each page's file was encoded and where it came from, so that a save can reproduce
// it. readPlainText works out encoding and line ends from the raw bytes, setPageFileForm keeps
// them as dynamic properties of the page's editor, and plainPageBytes reads them back to build the
// bytes for the file. The opened path also lives on the editor, while the count of opens lives on
// the window and so spans the pages.
constexpr const char* kFormProperty = "tarvelFileForm";
constexpr const char* kLineEndsProperty = "tarvelLineEnds";
constexpr const char* kOpenedFileProperty = "tarvelOpenedFile";
constexpr const char* kOpenCountProperty = "tarvelFileOpens";

// "a\nb" gives Lf and "a\rb" gives Cr. Text with both characters, or with no line end, gives Crlf.
LineEnds lineEndsOf(const std::string& bytes) {
    const bool cr = bytes.find('\r') != std::string::npos;
    const bool lf = bytes.find('\n') != std::string::npos;
    if (lf && !cr) return LineEnds::Lf;
    if (cr && !lf) return LineEnds::Cr;
    return LineEnds::Crlf;
}

// Gives 0 for bytes that cannot start a multi-byte sequence: the continuation bytes 0x80 to 0xBF,
// 0xC0 and 0xC1, which could only begin overlong forms, and 0xF5 upwards.
size_t utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isUtf8WithNonAscii(const std::string& bytes) {
    bool nonAscii = false;
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const size_t n = utf8SequenceLength(lead);
        // A sequence cut off by the end of the data fails here, which also keeps the reads of
        // bytes[i + k] below within the string.
        if (n == 0 || i + n > bytes.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        // The lead byte alone does not settle these four cases. After E0 a second byte under A0,
        // and after F0 one under 90, would be overlong; after ED one above 9F is a surrogate;
        // after F4 one above 8F passes U+10FFFF.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
            (lead == 0xF4 && second > 0x8F))
            return false;
        nonAscii = true;
        i += n;
    }
    // Pure ASCII gives false, so readPlainText files it as PlainGb, where its bytes are the same.
    return nonAscii;
}

}  // namespace

std::optional<PlainText> readPlainText(const std::string& bytes) {
    if (holdsControlByte(bytes, "\t\r\n")) return std::nullopt;
    const LineEnds ends = lineEndsOf(bytes);
    if (isUtf8WithNonAscii(bytes)) return PlainText{bytes, FileForm::PlainUtf8, ends};
    PlainText text{gbToUtf8(bytes), FileForm::PlainGb, ends};
    // The round trip proves the decoding lost nothing. If encoding the text again gives other
    // bytes, a later save would alter the file, so it is not accepted as text.
    if (utf8ToGb(text.utf8) != bytes) return std::nullopt;
    return text;
}

std::string plainBytes(const std::string& utf8, FileForm form, LineEnds lineEnds) {
    // Line ends are changed while the text is still UTF-8, and the result is encoded afterwards.
    const std::string text = lineEnds == LineEnds::Lf   ? crlfAs(utf8, "\n")
                             : lineEnds == LineEnds::Cr ? crlfAs(utf8, "\r")
                                                        : utf8;
    return form == FileForm::PlainUtf8 ? text : utf8ToGb(text);
}

FileForm pageFileForm(MainWindow& w, int page) {
    CodeEditor* editor = projectEditor(w, page);
    if (!editor) return FileForm::Project;
    const QVariant v = editor->property(kFormProperty);
    // A property that was never set reads as an invalid QVariant, which counts as Project.
    return v.isValid() ? static_cast<FileForm>(v.toInt()) : FileForm::Project;
}

void setPageFileForm(MainWindow& w, int page, FileForm form, LineEnds lineEnds) {
    if (CodeEditor* editor = projectEditor(w, page)) {
        editor->setProperty(kFormProperty, static_cast<int>(form));
        editor->setProperty(kLineEndsProperty, static_cast<int>(lineEnds));
    }
}

std::string plainPageBytes(MainWindow& w, int page) {
    CodeEditor* editor = projectEditor(w, page);
    if (!editor) return {};
    const QVariant ends = editor->property(kLineEndsProperty);
    return plainBytes(editor->utf8Text(), pageFileForm(w, page),
                      ends.isValid() ? static_cast<LineEnds>(ends.toInt()) : LineEnds::Crlf);
}

std::string pageOpenedFile(const MainWindow& w, int page) {
    const CodeEditor* editor = projectEditor(w, page);
    return editor ? editor->property(kOpenedFileProperty).toByteArray().toStdString() : std::string();
}

void notePageFileOpened(MainWindow& w, int page, const std::string& path) {
    // The path is kept as a QByteArray, so its GB bytes come back unchanged instead of being
    // decoded into a QString.
    if (CodeEditor* editor = projectEditor(w, page)) editor->setProperty(kOpenedFileProperty, QByteArray::fromStdString(path));
    // The count rises even when the page has no editor. An unset property converts to 0, so the
    // first open makes it 1.
    w.setProperty(kOpenCountProperty, fileOpenCount(w) + 1);
}

void forgetPageOpenedFile(MainWindow& w, int page) {
    // Setting an invalid QVariant removes a dynamic property, after which pageOpenedFile returns
    // an empty string.
    if (CodeEditor* editor = projectEditor(w, page)) editor->setProperty(kOpenedFileProperty, QVariant());
}

int fileOpenCount(MainWindow& w) { return w.property(kOpenCountProperty).toInt(); }

}  // namespace tarvel
