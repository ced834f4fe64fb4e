// The 44 named geometry rewriters, per kind and mode: the resize members take
// the new left, top, width and height; the move members read the property grid.
#pragma once

#include "codegen/geometry_rewriter.h"

#include <string>
#include <vector>

class QWidget;

namespace tarvel {

class PageIndex;

// The editor's lines and their write-back (an empty result leaves it as it is).
std::vector<std::string> readHtmlEditorLines();
void writeHtmlEditorLines(const std::vector<std::string>& lines);

// On HTML_代码编辑框 and currentComponentName.
void rewriteGeometry(ComponentKind kind, CodeMode mode, const GeometryValues& v);
// The same after a move, with the values of rows 2 to 5 of the property grid.
void rewritePosition(ComponentKind kind, CodeMode mode);
// Rows 2 to 5 of the property grid, empty texts without a grid.
GeometryValues gridGeometry();
// A move of the named component with its own geometry, whatever is current
// and whatever the grid shows (a group member, a nudged component).
void rewriteComponentPosition(ComponentKind kind, CodeMode mode, const std::string& name, const GeometryValues& v);

// A group member whose place (and, when resized, size) changed.
struct MovedMember {
    ComponentKind kind;
    const QWidget* component;
    bool resized = false;
};
// Every member's own live geometry written into HTML_代码编辑框 under the name
// the page gives it, as one undo step. The page index of the members' names
// is kept from one step to the next while the editor holds what the last
// step wrote, so a step costs its members' lines, not the page.
void rewriteMemberGeometries(CodeMode mode, const std::vector<MovedMember>& members);
// That kept index while the editor still holds what the last step wrote, else null.
const PageIndex* keptMemberPageIndex();

void rewriteLabelGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewriteLabelGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewriteButtonGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewriteButtonGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewriteEditBoxGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewriteEditBoxGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewritePictureBoxGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewritePictureBoxGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewriteTableGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewriteTableGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewriteRadioButtonGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewriteRadioButtonGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewriteCheckBoxGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewriteCheckBoxGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewriteComboBoxGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewriteComboBoxGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewritePlayerGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewritePlayerGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewriteTextBlockGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewriteTextBlockGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewriteRectBarGeometryChinese(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);
void rewriteRectBarGeometryEnglish(const std::string& left, const std::string& top, const std::string& width,
    const std::string& height);

void rewriteLabelPositionChinese();
void rewriteLabelPositionEnglish();
void rewriteButtonPositionChinese();
void rewriteButtonPositionEnglish();
void rewriteEditBoxPositionChinese();
void rewriteEditBoxPositionEnglish();
void rewritePictureBoxPositionChinese();
void rewritePictureBoxPositionEnglish();
void rewriteTablePositionChinese();
void rewriteTablePositionEnglish();
void rewriteRadioButtonPositionChinese();
void rewriteRadioButtonPositionEnglish();
void rewriteCheckBoxPositionChinese();
void rewriteCheckBoxPositionEnglish();
void rewriteComboBoxPositionChinese();
void rewriteComboBoxPositionEnglish();
void rewritePlayerPositionChinese();
void rewritePlayerPositionEnglish();
void rewriteTextBlockPositionChinese();
void rewriteTextBlockPositionEnglish();
void rewriteRectBarPositionChinese();
void rewriteRectBarPositionEnglish();

}  // namespace tarvel
