// The window classes: CppProtoWnd holds what any window needs to be created, CppCntrl is one
// child control, CppWnd is the main window with every control of its six pages.
#pragma once
#include <initializer_list>

#include "core/codes.h"
#include "platform/win.h"

// Only declared here: build takes it by reference, so the full type is needed only where build is
// defined.
struct CntrlSpec;

class CppProtoWnd {
 public:
  static constexpr int CLASS_NAME_MAX = 99;
  static constexpr int CAPTION_MAX = 255;

  CppProtoWnd();
  // Virtual, so deleting a CppCntrl or CppWnd through a CppProtoWnd pointer runs the derived
  // destructor.
  virtual ~CppProtoWnd();
  // WinMain treats a null result of App.Create as a failed start and exits with code 1 before the
  // message loop.
  virtual HWND Create(HWND parent);
  virtual void SetInstance(HINSTANCE instance);
  virtual void SetWndCaption(const char *text);
  virtual void SetWndClassName(const char *name);

  int Create_TT(HWND owner);
  const char *GetWndCaption() const { return caption; }
  const char *GetWndClassName() const { return className; }

  char className[256];
  char caption[256];
  HINSTANCE hInstance;
  HMENU hMenuBar;
  HMENU hFileMenu;
  HMENU hLangMenu;
  HMENU hForumMenu;
  HWND hStatusBar;
  HWND hProgDown;
  HWND hProgGen;
  HINSTANCE hIconLib;
  TOOLINFO toolInfo;
  HWND hToolTip;
  int x;
  int y;
  int width;
  int height;
  DWORD exStyle;
  HMENU id;
  DWORD style;
};

class CppCntrl : public CppProtoWnd {
 public:
  CppCntrl();
  ~CppCntrl() override;
  HWND Create(HWND parent) override;

  // The control's window handle, which the page show and hide methods pass to ShowWindow and from
  // which SHFTP reads the direction buttons' check state.
  HWND hwnd;
};

class CppWnd : public CppProtoWnd {
 public:
  CppWnd();
  ~CppWnd() override;
  HWND Create(HWND parent) override;

  // Answers what the last click handler that matched returned, or 0; selection, focus and text
  // notifications are handled for their effects only and never change the result.
  virtual LRESULT OnCommand(HWND control, int id, unsigned code);
  virtual LRESULT OnNotify(HWND window, NMHDR *notify, HWND unused);
  // Answers 0 on every path; an unusable configuration or language id is signalled by destroying
  // the window after a message box.
  virtual int OnCreate(CREATESTRUCT *cs);
  virtual HBRUSH OnColorStatic(HDC dc, HWND control);
  virtual int OnDestroy();
  virtual int OnPaint();
  virtual int initAllWidget();
  virtual int showTab(HWND window, int tab);
  // Each SH method passes cmd to ShowWindow for one page's controls and answers 1.
  virtual int SHsatList(int cmd);
  virtual int SHsatSetup(int cmd);
  virtual int SHsatFilter(int cmd);
  virtual int SHgeneralFilter(int cmd);
  virtual int SHDownloadGenerate(int cmd);
  virtual int SHListPreview(int cmd);
  virtual int SHFTP(int cmd);
  virtual int setListTypeInfo();
  virtual int updSatArray(int n);
  virtual int setValSat();
  virtual int moveUpDown(int id);
  virtual LRESULT CppWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

  // The closing steps shared by the close box and the menu item "Exit".
  void closeMainWnd();
  // Stores the edit that holds the focus as if it had lost it: a value typed last counts.
  void storeFocusedEdit();

  // The groups of commands of OnCommand; each returns what OnCommand returns.
  LRESULT menuCommand(int id);
  LRESULT satPageCommand(int id);
  LRESULT satFilterCommand(int id);
  LRESULT generalFilterCommand(int id);
  LRESULT bouquetCommand(int id, unsigned code);
  LRESULT formatCommand(int id);
  LRESULT ftpPageCommand(int id);
  LRESULT jobCommand(int id);
  LRESULT previewCommand(int id);
  void numericEdit(int id);
  void dttZoneChosen();
  void presetChosen();
  void ftpFieldEdit(int id);
  void folderEdit(int id);
  // A folder a job hands to the FTP page (core/ftpPageFolder.h).
  void takeFtpPageFolder(WPARAM what, const char *folder);
  void filterAddress();
  void storeDishSetup(HWND combo);
  void applyLnbRule(int lnbType, int mode);
  void enableMoveButtons();
  // The current satellite's box names it, in any language; without one it says none is chosen.
  void showCurrentSatCaption();
  void enablePluginButtons();
  void setWindowTitle();

  // Both Arial, 12 units high, of medium and semibold weight, made by makeFonts during OnCreate.
  HFONT hFont;
  HFONT hFontBold;
  // Made from bgc by the first OnColorStatic that finds it null, then returned for every static
  // control.
  HBRUSH hStaticBrush;
  UINT classStyle;

  // Page 0 and 1: the satellite list.
  CppCntrl satGroup;
  // SHsatList touches entries 1 to SAT_LIMIT of both arrays, never entry 0.
  CppCntrl satCheck[61];
  CppCntrl satButton[61];
  CppCntrl moveUp;
  CppCntrl moveDown;
  CppCntrl satAll;
  CppCntrl satNone;
  CppCntrl curSatGroup;

  // Page 0: dish setup, position and DVB-T area.
  CppCntrl dishGroup;
  CppCntrl lnbLabel, lnb;
  CppCntrl frqLoLabel, frqLo;
  CppCntrl frqHiLabel, frqHi;
  CppCntrl frqUnLabel, frqUn;
  CppCntrl powerLabel, power;
  CppCntrl khz22Label, khz22;
  CppCntrl volt12Label, volt12;
  CppCntrl swModeLabel, swMode;
  CppCntrl sw10Label, sw10;
  CppCntrl sw11Label, sw11;
  CppCntrl swCombLabel, swComb;
  CppCntrl diseqcLabel, diseqc;
  CppCntrl posIdLabel, posId;
  CppCntrl skewLabel, skew;
  CppCntrl posGroup;
  CppCntrl latLabel, latDeg, latDot, latDec, latNorth;
  CppCntrl longLabel, longDeg, longDot, longDec;
  CppCntrl westEast[3];
  CppCntrl dttGroup;
  CppCntrl dtt;

  // Page 1: per-satellite filters.
  CppCntrl tvRadioGroup;
  CppCntrl radio;
  CppCntrl radioFrame;
  CppCntrl radioFta, radioCod;
  CppCntrl tv;
  CppCntrl tvFrame;
  CppCntrl tvFta, tvCod, tvHd, tv3d;
  CppCntrl catGroup;
  // SHsatFilter shows only the first catParam.count boxes, clamped to 0..CAT_SLOTS.
  CppCntrl catCheck[40];
  CppCntrl catAll;
  CppCntrl catNone;
  CppCntrl tpGroup;
  CppCntrl tpFeed, tpS2;
  CppCntrl pcGroup;
  CppCntrl pc;

  // Page 2: general filters.
  CppCntrl filterFrame;
  CppCntrl bouGroup;
  CppCntrl bouILabel, bouICount, bouISortLabel;
  CppCntrl bouISort[3];
  CppCntrl bouIList;
  CppCntrl bouToE, bouToI, bouAllToE, bouAllToI;
  CppCntrl bouELabel, bouECount, bouESortLabel;
  CppCntrl bouESort[3];
  CppCntrl bouEList;
  CppCntrl favGroup;
  // SHgeneralFilter shows only the first favParam.count boxes, clamped to 0..FAV_LIMIT.
  CppCntrl favCheck[50];
  CppCntrl favAll;
  CppCntrl favNone;
  CppCntrl limitGroup;
  CppCntrl maxBouLabel, maxBou;
  CppCntrl maxCtvLabel, maxCtv;
  CppCntrl maxCraLabel, maxCra;
  CppCntrl listGroup;
  CppCntrl listType[4];
  CppCntrl chFake;
  CppCntrl gTpGroup;
  CppCntrl gTpOf, gTpS2;
  CppCntrl gPcGroup;
  CppCntrl gPc;
  CppCntrl gHdGroup;
  CppCntrl gHd, g3d, gRad;

  // Page 3: download and generate.
  CppCntrl download;
  CppCntrl downProgGroup;
  CppCntrl reportGroup;
  CppCntrl repSatLabel, repSat;
  CppCntrl repTpLabel, repTp;
  CppCntrl repBouLabel, repBou;
  CppCntrl repTvLabel, repTv;
  CppCntrl repRadioLabel, repRadio;
  CppCntrl repFavGrpLabel, repFavGrp;
  CppCntrl repFavChLabel, repFavCh;
  CppCntrl generate;
  CppCntrl genProgGroup;
  CppCntrl logFile;
  CppCntrl capGroup;
  CppCntrl capSatLabel, capSat;
  CppCntrl capTpLabel, capTp;
  CppCntrl capTvLabel, capTv;
  CppCntrl capRadioLabel, capRadio;
  CppCntrl capFavGrpLabel, capFavGrp;
  CppCntrl capFavChLabel, capFavCh;
  CppCntrl fileFrameLeft;
  CppCntrl fileFrameRight;
  // One per export format; SHDownloadGenerate keeps a box hidden whenever formatOffered rejects it
  // for the current exportTXT setting.
  CppCntrl file[FMT_COUNT];
  CppCntrl e1Frame;
  CppCntrl e1Type[4];
  CppCntrl e2Frame;
  CppCntrl e2Type[4];

  // Page 4: list preview and editor.
  CppCntrl previewGroup;
  CppCntrl previewSat, previewFav, previewBou, previewCat;

  // Page 5: transfer.
  CppCntrl ftpFrame;
  // SHFTP reads the check state of entries 0 and 1: entry 0 shows the settings folder row with
  // ftpPut, entry 1 the backup row with ftpGet.
  CppCntrl direction[3];
  CppCntrl backupLabel, backupDir, backupOpen;
  CppCntrl settingsLabel, settingsDir, settingsOpen;
  CppCntrl pluginGroup;
  CppCntrl sendCfgText, sendCfg;
  CppCntrl installText, install;
  CppCntrl fileList;
  CppCntrl ftpInfo;
  CppCntrl ftpPut, ftpGet;
  CppCntrl ftpLog;
  CppCntrl lanGroup;
  CppCntrl preset;
  CppCntrl ipLabel, ip;
  CppCntrl usrLabel, usr;
  CppCntrl pwdLabel, pwd;
  CppCntrl pathLabel, path;

  // The main window's handle: OnCreate shows its error boxes over it and destroys it on failure,
  // and SHDownloadGenerate finds the two progress bars in it by control id.
  HWND hMainWnd;

 private:
  void build(const CntrlSpec &spec);
  void build(std::initializer_list<CntrlSpec> specs);
  void makeFonts();
  // OnCreate calls the build steps in this order, after language, command line, fonts and title,
  // and before initAllWidget and showing tab 0.
  void buildSatList();
  void buildSatSetup();
  void buildSatFilter();
  void buildGeneralFilter();
  void buildDownloadGenerate();
  void buildListPreview();
  void buildFTP();
  // Called last by OnCreate, after cfgModified is cleared.
  void publishWidget();
  void readCommandLine();
  bool createFrameControls();
};

// The one main window object, of static storage; MainWndProc hands every message of the class to
// its CppWndProc.
extern CppWnd App;

LRESULT CALLBACK MainWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
// Exits with 1 when the main window can't be created, otherwise with the wParam of the message
// that ended the loop.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR cmdLine, int showCmd);
