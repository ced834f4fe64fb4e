// The program's global state: created once by initGlobals, freed by its
// destruction at exit. Handlers only replace contents.
#pragma once

#include "core/component_kind.h"
#include "platform/control_ref.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvel {

using ComponentRecord = std::string;  // GB2312 fields joined by "|"

struct HintAnchor {
    int32_t lineStart = 0;
    int32_t lastSpacePos = 0;
    int32_t markBytePos = 0;
    int32_t caret = 0;
};

// The caret-line text in front of a place the hints remember (UTF-8, from its
// start on), as it stood when the place was remembered; start is -1 while none is.
struct FilledStretch {
    int32_t start = -1;
    std::string utf8;
};

struct RubberBandRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// Where one outline mark of a group member is painted: the left and top of
// the mark, in the canvas coordinates the components' own places use.
struct OutlineMark {
    int32_t left = 0;
    int32_t top = 0;
    bool operator==(const OutlineMark&) const = default;
};

struct SelectedComponentBox {
    std::string name;
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Per-kind component model: labelControls, labelRecords, labelCounter,
// currentLabel, selectedLabels ... live here as kind(Label).controls and so on.
struct KindModel {
    std::vector<ControlRef> controls;
    std::vector<ComponentRecord> records;
    int32_t counter = 0;
    ControlRef current;
    std::vector<ControlRef> selected;
    std::vector<ControlRef> previousSelected;
    std::vector<std::string> designLines;
    // <kind>EventKey: the last event chosen for the kind (labels and
    // rectangle bars have none and leave it empty).
    std::string eventKey;
};

struct Globals {
    // Application shell
    std::string activeDialect;
    std::vector<std::string> htmlTagHints;
    bool hintsEnabled = false;
    uint32_t hintListBackColour = 0;
    uint32_t hintListTextColour = 0;
    uint32_t hintListTextBackColour = 0;
    intptr_t propertyGridOldProc = 0;
    std::string rememberedCanvasWidth;
    std::string rememberedCanvasHeight;
    bool htmlEditorMouseReleased = false;

    // Dialect translation and compile
    int32_t scriptEndLine = 0;
    std::string conversionModeText;
    bool htmlConversionShown = false;
    bool cssConversionShown = false;
    bool jsConversionShown = false;
    std::string htmlConversionSnapshot;
    std::string cssConversionSnapshot;
    std::string jsConversionSnapshot;
    int32_t compileMode = 0;
    std::string lastSourcePath;
    // The page that the last HTML compile with every write succeeding wrote;
    // run and preview open only this one.
    std::string lastCompiledPagePath;
    // Titles of the six compile dialogs, by project page.
    std::array<std::string, 6> compileDialogTitles;

    // Code editors and syntax hints
    std::string hintMode;
    HintAnchor openHintAnchor;
    int32_t hintLineStart = 0;
    int32_t paletteInsertPos = 0;
    std::vector<std::string> htmlTypedLetters;
    std::vector<std::string> cssTypedLetters;
    std::vector<std::string> jsTypedLetters;
    std::vector<std::string> htmlAcceptedLetters = std::vector<std::string>(9);
    std::vector<std::string> cssAcceptedLetters = std::vector<std::string>(9);
    std::vector<std::string> jsAcceptedLetters = std::vector<std::string>(9);
    int32_t htmlTypedCount = 0;
    int32_t cssTypedCount = 0;
    int32_t jsTypedCount = 0;
    std::string htmlHintCandidate;
    std::string cssHintCandidate;
    std::string jsHintCandidate;
    int32_t htmlAttributeInsertPos = 0;
    int32_t htmlReplaceStart = 0;
    int32_t htmlReplaceEnd = 0;
    // Where the CSS and JavaScript typed letters begin, and whether the CSS
    // list holds the values a ":" listed (a choice then inserts).
    int32_t cssReplaceStart = 0;
    int32_t jsReplaceStart = 0;
    bool cssValuesAfterColon = false;
    // Whether a shown palette replaces the fragment a Backspace found.
    bool htmlPaletteReplaces = false;
    bool cssPaletteReplaces = false;
    // What stood in front of each remembered place: a choice or a pick writes
    // there only while it still stands (Delete, a paste, cut or undo raise no
    // character event).
    FilledStretch anchorStretch;           // openHintAnchor.lineStart to openHintAnchor.caret
    FilledStretch attributeInsertStretch;  // up to htmlAttributeInsertPos + 1, behind the blank
    FilledStretch colonValuesStretch;      // up to the ":" a CSS value list was listed for
    FilledStretch paletteInsertStretch;    // up to paletteInsertPos + 1, behind the HTML palette's "="

    // Designer canvas, component model and creation
    std::array<KindModel, kKindCount> kinds;
    std::vector<std::string> comboBoxItemLists;
    // selectionOutlines1 .. 8: list N holds mark N (clockwise from the
    // top-left corner) of every group member, place p belonging to the p-th
    // member; the canvas's mark layer paints them.
    std::array<std::vector<OutlineMark>, 8> selectionOutlines;
    std::vector<SelectedComponentBox> selectedComponentBoxes;
    bool toolArmed = false;
    bool canvasPressPending = false;
    bool rubberBandActive = false;
    std::string chosenComponentKind;
    int32_t rubberBandStartX = 0;
    int32_t rubberBandStartY = 0;
    RubberBandRect rubberBandBounds;
    intptr_t hotKeyWindow = 0;
    std::string mainLeftOffsetText;
    std::string mainTopOffsetText;
    int32_t designerFrameOffsetX = 0;
    int32_t designerFrameOffsetY = 0;
    int32_t designerScrollX = 0;
    int32_t designerScrollY = 0;
    int32_t designerWindowWidth = 0;
    int32_t designerWindowHeight = 0;
    std::string pageBackgroundColourText;

    // Page code generation and live preview
    std::string pageBodyText;

    // Property grid, property panel and component records
    std::string pageBackgroundColourAttr;
    std::string pageBackgroundImageAttr;
    std::string pageBackgroundImagePath;
    int32_t pageWidth = 0;
    int32_t pageHeight = 0;
    std::string comboDialogKey;
    int32_t comboDialogCount = 0;

    // Component selection and operations
    // The current component's kind (its ControlRef is kind(k).current); none
    // while the page is current. Commands dispatch on it, never on a name.
    std::optional<ComponentKind> currentKind;
    std::string currentComponentName;
    intptr_t currentComponentHandle = 0;
    int32_t componentPressX = 0;
    int32_t componentPressY = 0;
    std::vector<int32_t> componentPressPosition = std::vector<int32_t>(2, 0);
    bool copiedIsGroup = false;
    int32_t copiedWidth = 0;
    int32_t copiedHeight = 0;
    std::string copiedComponentName;
    // The rest of a single copy (values, look) is kept by designer/component_paste.
    std::string pressedButtonName;
    std::string pressedLabelName;

    // Designer move and nudging
    bool componentDragging = false;
    int32_t componentGrabOffsetX = 0;
    int32_t componentGrabOffsetY = 0;

    // Resize grips
    bool gripDragging = false;
    int32_t gripPressX = 0;
    int32_t gripPressY = 0;
    int32_t gripGrabOffsetX = 0;
    int32_t gripGrabOffsetY = 0;
    int32_t resizeAnchorRight = 0;
    int32_t resizeAnchorBottom = 0;

    // Component events
    std::vector<std::string> eventRegistryKeys;
    std::vector<std::string> eventRegistryLabels;
    std::string pageEventKey;
    bool eventListOpened = false;
    std::string chosenEventItem;

    // Project files
    std::vector<std::string> cssPropertyHints;
    std::vector<std::string> jsMemberHints;
    std::vector<std::string> jsTypeMemberHints;
    std::vector<std::string> examplePaths;
    int32_t designerDockedWidth = 0;
    int32_t designerDockedHeight = 0;
    // The components' design text at the HTML project's last load or save.
    std::string savedComponentDesign;

    // Settings and tools
    std::string settingsAreaTag;
    bool screenPicking = false;

    KindModel& kind(ComponentKind k) { return kinds[kindIndex(k)]; }
    const KindModel& kind(ComponentKind k) const { return kinds[kindIndex(k)]; }
};

// Creates (or, in tests, recreates) the whole global state.
int initGlobals();
// Frees the global state; runs once at exit.
void freeGlobals();
Globals& globals();

}  // namespace tarvel
