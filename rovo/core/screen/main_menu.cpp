/*
 * Holds the editor window's menu bar as constant tables and hands it out as one read-only view.
 * Each menu is an array of id and text pairs, with id 0 marking a separator; kMenus joins these
 * arrays to their titles, and MainMenu returns a span over it. The tables are compile-time
 * constants, so no set-up call has to come first. Order is part of the data: a menu's index in
 * kMenus is its position on the bar.
 */
#include "rovo/core/screen/main_menu.h"

namespace rovo::screen {
namespace {

// Fixed items only: the recent files, whose ids start at 40051, have no rows here.
constexpr MenuItem kFileMenu[] = {
    {kMenuFileNew, "新規作成\tEsc+N"},
    {kMenuFileOpen, "開く...\tEsc+O"},
    {kMenuFileTranscribeText, "テキストの点訳取り込み..."},
    {kMenuFileSave, "保存...\tF1"},
    {0, ""},
    {kMenuFileInsert, "ファイル差込...\tEsc+R"},
    {kMenuFileWriteOut, "ファイル書出...\tEsc+W"},
    {kMenuFileExportKana, "かな書き出し...\tEsc+K"},
    {0, ""},
    {kMenuFileCatalog, "目録作成...\tCtrl+F7"},
    {kMenuFileLoadShortTexts, "短文登録ファイルの読込"},
    {0, ""},
    {kMenuFilePrint, "点字印刷...\tCtrl+F9"},
    {0, ""},
    {kMenuFileExitAll, "すべてのろーぼの終了"},
    {kMenuFileExit, "ろーぼの終了\tEsc+Q"},
};

// The six display items stand in format order, but their ids do not (40012, 40011, 40000, ...), so
// a format number cannot be got by subtracting a base id.
constexpr MenuItem kEditMenu[] = {
    {kMenuEditBrailleDisplay, "点字表示"},
    {kMenuEditKanaDisplay, "かな表示"},
    {kMenuEditEnglishDisplay, "英字"},
    {kMenuEditEnglishRDisplay, "英字R"},
    {kMenuEditNabccDisplay, "NABCC表示"},
    {kMenuEditHalfWidthKanaDisplay, "半角カナ表示"},
    {0, ""},
    {kMenuEditConvex, "凸面表示"},
    {kMenuEditConcave, "凹面表示"},
    {0, ""},
    {kMenuEditRomaji, "ﾛｰﾏ字"},
    {kMenuEditAlphanumericKana, "英数ｶﾅ"},
    {kMenuEditSixDotRomaji, "６点(ﾛｰﾏ字)"},
    {kMenuEditSixDotKana, "６点(ｶﾅ)"},
    {0, ""},
    {kMenuEditInsertLine, "１行挿入"},
    {kMenuEditDeleteLine, "行削除\tCtrl+Y"},
    {kMenuEditMemoriseLine, "行記憶\tCtr+KK"},
    {kMenuEditCopyLine, "行コピー\tCtrl+KO"},
    {kMenuEditRecallLines, "記憶行呼出\tCtrl+KU"},
    {kMenuEditClearLineBuffer, "行記憶バッファ消去\tCtrl+KY"},
    {0, ""},
    {kMenuEditTakeString, "文字列の取込\tCtrl+KG"},
    {kMenuEditCopyString, "文字列の複写\tCtrl+QI"},
    {kMenuEditChooseCopyString, "複写文字列の選択\tCtrl+KA"},
    {kMenuEditPasteTextAsBraille, "テキストを点訳して貼り付け"},
    {0, ""},
    {kMenuEditCentre, "センタリング"},
    {kMenuEditRightAlign, "右寄せ"},
    {kMenuEditLeftAlign, "左寄せ"},
    // Last, so that the items before keep their places for the keyboard.
    {0, ""},
    {kMenuEditUndo, "元に戻す\tCtrl+Alt+Z"},
    {kMenuEditRedo, "やり直し\tCtrl+Alt+Y"},
};

// The part after the tab is a label: editing it changes the key the menu shows, not the key that
// runs the command.
constexpr MenuItem kSearchMenu[] = {
    {kMenuSearchEnterString, "検索文字列の入力\tF6"},
    {kMenuSearchBackward, "↑方向検索\tCtrl+↑"},
    {kMenuSearchForward, "↓方向検索\tCtrl+↓"},
    {kMenuSearchReplace, "文字列の置換\tShift+F6"},
    {0, ""},
    {kMenuSearchTitleBackward, "前方タイトル検索\tCtrl+PgUp"},
    {kMenuSearchTitleForward, "後方タイトル検索\tCtrl+PgDown"},
    {kMenuSearchSentenceBackward, "前方文頭検索\tCtrl+←"},
    {kMenuSearchSentenceForward, "後方文頭検索\tCtrl+→"},
};

constexpr MenuItem kPageMenu[] = {
    {kMenuPageJump, "指定頁へ移動...\tF3"},
    {kMenuPagePrevious, "前の頁\tF4"},
    {kMenuPageNext, "次の頁\tF5"},
    {kMenuPageFirst, "先頭頁へ移動\tShift+F4"},
    {kMenuPageLast, "最終頁へ移動\tShift+F5"},
    {0, ""},
    {kMenuPageNumber, "自動頁番号付\tShift+F3"},
    {kMenuPageClearNumbers, "頁番号削除\tCtrl+F3"},
    {kMenuPageDelete, "頁削除...\tCtrl+KC"},
};

constexpr MenuItem kToolMenu[] = {
    {kMenuToolRegisterShortText, "短文登録...\tShift+F8"},
    {kMenuToolRecallShortText, "短文呼出...\tShift+F9"},
    {0, ""},
    {kMenuToolDictionaryWord, "辞書検索\tCtrl+J"},
    {kMenuToolDictionaryInput, "辞書検索文字列の入力\tEsc+Z"},
    {kMenuToolSearchFiles, "外部ファイル検索\tAlt+X"},
    {kMenuToolDictionaryFolder, "辞書ツールの設定..."},
    {0, ""},
    {kMenuToolSymbolPanel, "記号入力パネル"},
    {kMenuToolInputSupport, "入力支援...\tCtrl+Space"},
    {kMenuToolInputSupportPhrases, "入力支援語句編集...\tShift+Ctrl+Space"},
    {0, ""},
    {kMenuToolCheckList, "チェックリスト..."},
};

// The first five rows follow the settings dialog's pages 0 to 4; the separator sets off the
// colours, which have a dialog of their own. The ids jump from 40009 to 40044, so they give no
// page number by arithmetic.
constexpr MenuItem kSettingsMenu[] = {
    {kMenuSettingsKeys, "ｷｰ入力・６点入力..."},
    {kMenuSettingsDisplay1, "表示形式（その１）..."},
    {kMenuSettingsDisplay2, "表示形式（その２）..."},
    {kMenuSettingsLayout, "ﾌｧｲﾙ桁・行数、他..."},
    {kMenuSettingsProfile, "PROFILEの設定..."},
    {0, ""},
    {kMenuSettingsColours, "カラー設定..."},
};

// Speed n has the id kMenuSpeechFirstSpeed + n - 1, so speed 9 is 40095 + 8 = 40103. The run must
// stay unbroken, and it has little room to grow: an eleventh speed would collide with
// kMenuSpeechDots at 40105.
constexpr MenuItem kSpeechMenu[] = {
    {kMenuSpeechWord, "単語読み上げ\tCtrl+/"},
    {kMenuSpeechNextWord, "次単語読み上げ\tCtrl+F"},
    {kMenuSpeechPreviousWord, "前単語読み上げ\tCtrl+A"},
    {kMenuSpeechCharacter, "文字読み上げ\tCtrl+1"},
    {kMenuSpeechLine, "行読み上げ\tCtrl+5"},
    {kMenuSpeechFromLineStart, "行頭から読み上げ\tCtrl+4"},
    {kMenuSpeechToLineEnd, "行末まで読み上げ\tCtrl+6"},
    {kMenuSpeechFromFileStart, "ファイルの最初から読み上げ\tCtrl+7"},
    {kMenuSpeechToEnd, "最後まで読み上げ\tCtrl+9"},
    {kMenuSpeechAll, "全データ読み上げ\tCtrl+8"},
    {kMenuSpeechScreen, "画面読み上げ\tCtrl+0"},
    {0, ""},
    {kMenuSpeechPageRange, "ページ指定読み上げ..."},
    {kMenuSpeechPositionReports, "行、マス位置の読み上げオンオフ"},
    {kMenuSpeechDevice, "音声装置読み上げオンオフ"},
    {0, ""},
    {kMenuSpeechFirstSpeed, "読み上げスピード１"},
    {kMenuSpeechFirstSpeed + 1, "読み上げスピード２"},
    {kMenuSpeechFirstSpeed + 2, "読み上げスピード３"},
    {kMenuSpeechFirstSpeed + 3, "読み上げスピード４"},
    {kMenuSpeechFirstSpeed + 4, "読み上げスピード５"},
    {kMenuSpeechFirstSpeed + 5, "読み上げスピード６"},
    {kMenuSpeechFirstSpeed + 6, "読み上げスピード７"},
    {kMenuSpeechFirstSpeed + 7, "読み上げスピード８"},
    {kMenuSpeechFirstSpeed + 8, "読み上げスピード９"},
    {0, ""},
    {kMenuSpeechDots, "点読み"},
    {kMenuSpeechKanaDots, "かな点読み"},
    {kMenuSpeechKana, "かな読み"},
};

// Close shows the same key as the file menu's exit, yet the two are separate commands, 40140 and
// 57665.
constexpr MenuItem kWindowMenu[] = {
    {kMenuWindowClose, "閉じる\tEsc+Q"},
    {kMenuWindowList, "ウィンドウ一覧..."},
};

constexpr MenuItem kHelpMenu[] = {
    {kMenuHelpContents, "目次"},
    {kMenuHelpSymbolList, "記号入力一覧"},
    {0, ""},
    {kMenuHelpAbout, "ろーぼについて..."},
};

// Speech must stay at index 6 and window at index 7 to agree with kSpeechMenuPosition and
// kWindowMenuPosition, so a menu put in before them means changing those constants too. The
// letters after "&" are all different; a new menu needs an unused one.
constexpr Menu kMenus[] = {
    {"ファイル(&F)", kFileMenu}, {"編集(&E)", kEditMenu},         {"検索(&S)", kSearchMenu},
    {"頁(&P)", kPageMenu},       {"ツール(&T)", kToolMenu},       {"設定(&O)", kSettingsMenu},
    {"音声(&V)", kSpeechMenu},   {"ウィンドウ(&W)", kWindowMenu}, {"ヘルプ(&H)", kHelpMenu},
};

}  // namespace

// The span points at static storage, so a caller may keep it and the item spans inside it for the
// whole run.
std::span<const Menu> MainMenu() {
  return kMenus;
}

}  // namespace rovo::screen
