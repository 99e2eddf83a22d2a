// Every menu command id of the editor by name: the items of the main
// window's menus, the file commands without an item and the short-text
// windows' file menu. The numbers are the editor's resource command
// numbers; code names them here and nowhere else.
#pragma once

namespace rovo::screen {

// File menu.
inline constexpr int kMenuFileNew = 57600;
inline constexpr int kMenuFileOpen = 57601;
inline constexpr int kMenuFileSave = 57603;
// Open and save through the platform's own dialogs: file commands with no
// menu item.
inline constexpr int kMenuFileOpenStandardDialog = 40117;
inline constexpr int kMenuFileSaveStandardDialog = 40118;
// The recent files 1..4 shown below the items: 40051..40054.
inline constexpr int kMenuFileFirstRecent = 40051;
inline constexpr int kMenuFileInsert = 40058;
inline constexpr int kMenuFileWriteOut = 40055;
inline constexpr int kMenuFileExportKana = 40022;
inline constexpr int kMenuFileCatalog = 40025;
// "短文登録ファイルの読込": the short-text windows' open, run from here.
inline constexpr int kMenuFileLoadShortTexts = 40056;
// "テキストの点訳取り込み...": a text file transcribed into a new book in its
// own window. Free numbers, as are the edit menu's paste as braille.
inline constexpr int kMenuFileTranscribeText = 40170;
inline constexpr int kMenuFilePrint = 57607;
inline constexpr int kMenuFileExitAll = 40135;
inline constexpr int kMenuFileExit = 57665;

// Edit menu: display formats 0..5 in the order of the format numbers.
inline constexpr int kMenuEditBrailleDisplay = 40012;
inline constexpr int kMenuEditKanaDisplay = 40011;
inline constexpr int kMenuEditEnglishDisplay = 40000;
inline constexpr int kMenuEditEnglishRDisplay = 40001;
inline constexpr int kMenuEditNabccDisplay = 40014;
inline constexpr int kMenuEditHalfWidthKanaDisplay = 40013;
inline constexpr int kMenuEditConvex = 40126;
inline constexpr int kMenuEditConcave = 40127;
// The input methods.
inline constexpr int kMenuEditRomaji = 40017;
inline constexpr int kMenuEditAlphanumericKana = 40018;
inline constexpr int kMenuEditSixDotKana = 40019;
inline constexpr int kMenuEditSixDotRomaji = 40020;
inline constexpr int kMenuEditInsertLine = 40063;
inline constexpr int kMenuEditDeleteLine = 40059;
inline constexpr int kMenuEditMemoriseLine = 40060;
inline constexpr int kMenuEditCopyLine = 40062;
inline constexpr int kMenuEditRecallLines = 40064;
inline constexpr int kMenuEditClearLineBuffer = 40061;
inline constexpr int kMenuEditTakeString = 57634;
inline constexpr int kMenuEditCopyString = 57637;
inline constexpr int kMenuEditChooseCopyString = 40121;
inline constexpr int kMenuEditPasteTextAsBraille = 40171;
inline constexpr int kMenuEditCentre = 40108;
inline constexpr int kMenuEditRightAlign = 40109;
inline constexpr int kMenuEditLeftAlign = 40110;
inline constexpr int kMenuEditUndo = 40190;
inline constexpr int kMenuEditRedo = 40191;

// Search menu.
inline constexpr int kMenuSearchEnterString = 40072;
inline constexpr int kMenuSearchBackward = 40070;
inline constexpr int kMenuSearchForward = 40071;
inline constexpr int kMenuSearchReplace = 40119;
inline constexpr int kMenuSearchTitleBackward = 40111;
inline constexpr int kMenuSearchTitleForward = 40112;
inline constexpr int kMenuSearchSentenceBackward = 40113;
inline constexpr int kMenuSearchSentenceForward = 40114;

// Page menu.
inline constexpr int kMenuPageJump = 40035;
inline constexpr int kMenuPagePrevious = 40043;
inline constexpr int kMenuPageNext = 40042;
inline constexpr int kMenuPageFirst = 40034;
inline constexpr int kMenuPageLast = 40037;
inline constexpr int kMenuPageNumber = 40065;
inline constexpr int kMenuPageClearNumbers = 40066;
inline constexpr int kMenuPageDelete = 40048;

// Tool menu.
inline constexpr int kMenuToolRegisterShortText = 40038;
inline constexpr int kMenuToolRecallShortText = 40039;
inline constexpr int kMenuToolDictionaryWord = 40067;
inline constexpr int kMenuToolDictionaryInput = 40078;
inline constexpr int kMenuToolSearchFiles = 40125;
inline constexpr int kMenuToolDictionaryFolder = 40076;
inline constexpr int kMenuToolSymbolPanel = 40115;
inline constexpr int kMenuToolInputSupport = 40157;
inline constexpr int kMenuToolInputSupportPhrases = 40156;
// The check list window: a number of our own.
inline constexpr int kMenuToolCheckList = 40159;

// Settings menu: the settings dialog's pages 0..4, then the colours.
inline constexpr int kMenuSettingsKeys = 40009;
inline constexpr int kMenuSettingsDisplay1 = 40044;
inline constexpr int kMenuSettingsDisplay2 = 40045;
inline constexpr int kMenuSettingsLayout = 40046;
inline constexpr int kMenuSettingsProfile = 40049;
// The colour dialog (dialog 144) has no menu number of its own; this one is
// free.
inline constexpr int kMenuSettingsColours = 40158;

// Speech menu.
inline constexpr int kMenuSpeechWord = 40089;
inline constexpr int kMenuSpeechNextWord = 40090;
inline constexpr int kMenuSpeechPreviousWord = 40091;
inline constexpr int kMenuSpeechCharacter = 40079;
inline constexpr int kMenuSpeechLine = 40082;
inline constexpr int kMenuSpeechFromLineStart = 40080;
inline constexpr int kMenuSpeechToLineEnd = 40081;
inline constexpr int kMenuSpeechFromFileStart = 40083;
inline constexpr int kMenuSpeechToEnd = 40085;
inline constexpr int kMenuSpeechAll = 40084;
inline constexpr int kMenuSpeechScreen = 40087;
inline constexpr int kMenuSpeechPageRange = 40088;
inline constexpr int kMenuSpeechPositionReports = 40092;
inline constexpr int kMenuSpeechDevice = 40093;
// Speeds 1..9: 40095..40103.
inline constexpr int kMenuSpeechFirstSpeed = 40095;
// How the caret cell is read: "点読み", "かな点読み", "かな読み".
inline constexpr int kMenuSpeechDots = 40105;
inline constexpr int kMenuSpeechKanaDots = 40106;
inline constexpr int kMenuSpeechKana = 40107;

// Window menu.
inline constexpr int kMenuWindowClose = 40140;
inline constexpr int kMenuWindowList = 40141;
// The listed windows: 40146..40155.
inline constexpr int kMenuWindowFirstListed = 40146;

// Help menu.
inline constexpr int kMenuHelpContents = 40057;
inline constexpr int kMenuHelpSymbolList = 40116;
inline constexpr int kMenuHelpAbout = 40021;

// The short-text windows' file menu; its open is kMenuFileLoadShortTexts and
// the registration window's save kMenuFileSave.
inline constexpr int kMenuShortTextNew = 40133;
inline constexpr int kMenuShortTextSaveAs = 40134;
inline constexpr int kMenuShortTextClose = 40132;

}  // namespace rovo::screen
