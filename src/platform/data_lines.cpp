// Reading the compiled-in data tables.
#include "platform/data_lines.h"

#include "platform/text.h"

#include <QFile>

#include <string_view>

namespace tarvel {

std::vector<std::string> resourceLines(const std::string& resourcePath) {
    QFile file(QString::fromStdString(resourcePath));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    std::vector<std::string> lines;
    std::string_view rest(bytes.constData(), static_cast<size_t>(bytes.size()));
    while (!rest.empty()) {
        const size_t lf = rest.find('\n');
        std::string_view line = rest.substr(0, lf);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(utf8ToGb(line));
        if (lf == std::string_view::npos) break;
        rest.remove_prefix(lf + 1);
    }
    return lines;
}

}  // namespace tarvel
