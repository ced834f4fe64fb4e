// The menu commands "锁住组件", "解锁组件" and "粘贴外部文本" on the current
// component; they touch the live control only.
#pragma once

namespace tarvel {

void onLockComponentMenuSelected();
void onUnlockComponentMenuSelected();
void onPasteExternalTextMenuSelected();

}  // namespace tarvel
