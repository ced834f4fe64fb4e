// Hooks the live preview into the main window.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <string>

namespace tarvel {

class MainWindow;

// How long the live browser waits after the last write before it loads.
inline constexpr int kLiveLoadDelayMs = 16;

// Loads the page written last once the writes have paused for
// kLiveLoadDelayMs; never within a write's own turn.
class LoadAfterWrites : public QObject {
public:
    LoadAfterWrites(QObject* parent, std::function<void(const std::string& gbPath)> load);
    void wrote(const std::string& gbPath);

private:
    QTimer timer_;
    std::string pending_;
    std::function<void(const std::string&)> load_;
};

// Hands the preview the main window's switches, editor, tab boxes and its
// live-preview browser (made when the first page is shown, which it loads
// once the writes pause for kLiveLoadDelayMs).
void connectLivePreview(MainWindow& window);

}  // namespace tarvel
