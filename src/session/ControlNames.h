#pragma once
#include <QString>

// The names of the forms' controls, as the windows and the accessibility bus expose them.
// Code names a control through these constants, never by a string of its own: a misspelt
// constant does not compile, where a misspelt string would quietly make a new control.
// A family base ("Text1") with indexed() gives the members of a control array.
// Other files' static data takes these by reference or pointer, never by copy: a copy made
// while the program starts could run before the constant it copies is made.
namespace skev::ctl {

// Every form.
inline const QString Caption = QStringLiteral("Caption");  // the window caption
inline const QString FormShown = QStringLiteral("Form");   // the window shown or not

// Buttons every store dialog's OK and Cancel row has.
inline const QString DialogButtons = QStringLiteral("Command1");
inline const QString OkButton = QStringLiteral("Command1(0)");
inline const QString CancelButton = QStringLiteral("Command1(1)");

// frmSampForm, the main window: header boxes. frmNIVO mirrors the text boxes and the Line,
// Sta and CastType combos under the same names.
inline const QString HeaderTexts = QStringLiteral("Text1");
inline const QString ProcNumBox = QStringLiteral("Text1(0)");
inline const QString ExpeditionBox = QStringLiteral("Text1(1)");
inline const QString VesselBox = QStringLiteral("Text1(2)");
inline const QString LegBox = QStringLiteral("Text1(3)");
inline const QString DateBox = QStringLiteral("Text1(4)");
inline const QString TimeBox = QStringLiteral("Text1(5)");
inline const QString LatBox = QStringLiteral("Text1(6)");
inline const QString LonBox = QStringLiteral("Text1(7)");
inline const QString EventNumBox = QStringLiteral("Text1(9)");
inline const QString HeaderCombos = QStringLiteral("Combo1");
inline const QString LineCombo = QStringLiteral("Combo1(0)");
inline const QString StaCombo = QStringLiteral("Combo1(1)");
inline const QString CastTypeCombo = QStringLiteral("Combo1(2)");
inline const QString TypeCombo = QStringLiteral("Combo1(3)");
inline const QString O2CaseCombo = QStringLiteral("Combo1(4)");
inline const QString SaltCaseCombo = QStringLiteral("Combo1(5)");
inline const QString NutRackCombo = QStringLiteral("Combo1(6)");

// frmSampForm: the command buttons, the grid and the status bar.
inline const QString HeaderButtons = QStringLiteral("Command1");
inline const QString BackButton = QStringLiteral("Command1(0)");
inline const QString NextButton = QStringLiteral("Command1(1)");
inline const QString SaveButton = QStringLiteral("Command1(2)");
inline const QString LoadO2sButton = QStringLiteral("Command1(3)");
inline const QString SampleLogGrid = QStringLiteral("SampleLog");
inline const QString StatusBar = QStringLiteral("StatusBar1");
inline const QString RegenProgressBar = QStringLiteral("RegenProgress");

// frmSampForm: the menus and their items.
inline const QString FileMenu = QStringLiteral("mnuFile");
inline const QString SaveAllItem = QStringLiteral("mnuSave");
inline const QString SaveFormOnlyItem = QStringLiteral("mnuSaveOnlyForm");
inline const QString SaveSaltItem = QStringLiteral("mnuSalt");
inline const QString SaveO2Item = QStringLiteral("mnuSaveO2");
inline const QString SaveCsvItem = QStringLiteral("mnuCSV");
inline const QString SaveChlItem = QStringLiteral("mnuSaveChl");
inline const QString SaveStaCstItem = QStringLiteral("mnustacst");
inline const QString HighlightsItem = QStringLiteral("mnuHighlights");
inline const QString ReloadItem = QStringLiteral("mnuload");
inline const QString LoadInsuranceItem = QStringLiteral("mnuLoadILog");
inline const QString LoadBackupItem = QStringLiteral("mnuLoadBackup");
inline const QString PrintPortraitItem = QStringLiteral("mnuPrint");
inline const QString GrayscaleItem = QStringLiteral("mnuMono");
inline const QString PrintLandscapeItem = QStringLiteral("mnuLandscape");
inline const QString EditCfgItem = QStringLiteral("mnuEditCfg");
inline const QString ExitItem = QStringLiteral("mnuExit");
inline const QString UtilsMenu = QStringLiteral("mnuUtils");
inline const QString Btl12Item = QStringLiteral("mnuBtl12");
inline const QString ExportPdaItem = QStringLiteral("mnuPDA");
inline const QString RegenItem = QStringLiteral("mnuRegen");
inline const QString HelpMenu = QStringLiteral("mnuHelp");
inline const QString HelpHtmlItem = QStringLiteral("mnuhtml");
inline const QString AboutItem = QStringLiteral("mnuAbout");
inline const QString StaListCommand = QStringLiteral("mnuDisplay");
inline const QString HalkCommand = QStringLiteral("mnuHALKact");
inline const QString CreateLogCommand = QStringLiteral("createlog");
inline const QString ChlFormMenu = QStringLiteral("mnuchlform");
inline const QString LoadChlFormItem = QStringLiteral("mnuloadchlform");
inline const QString PrintChlFormItem = QStringLiteral("mnuPrintChl");
inline const QString CloseChlFormItem = QStringLiteral("mnuForm");

// frmNIVO, the partner form: its own boxes and option groups.
namespace nivo {
inline const QString CastNumCombo = QStringLiteral("Combo1(3)");
inline const QString SccoosStatusCombo = QStringLiteral("Combo1(4)");
inline const QString LopcStatusCombo = QStringLiteral("Combo1(5)");
inline const QString StationTypeCombo = QStringLiteral("Combo1(6)");
inline const QString CastTypeOptions = QStringLiteral("Option3");  // SCCOOS, CARDINAL, ROS
inline const QString SccoosOption = QStringLiteral("Option3(0)");
inline const QString SccoosCastBox = QStringLiteral("Text2");
inline const QString TocOptions = QStringLiteral("Option1");  // NIVO Depth, Normal Line, Full Profile
inline const QString PrpoosOptions = QStringLiteral("Option2");  // Yes, No, Cancelled-Wea, -Time
inline const QString PrpoosYesOption = QStringLiteral("Option2(0)");
inline const QString PrpoosEventBox = QStringLiteral("Text5");
inline const QString LugolsOptions = QStringLiteral("Option4");  // Yes, No
inline const QString LugolsBottleBox = QStringLiteral("Text3");
inline const QString ChlMaxBox = QStringLiteral("Text4");
}  // namespace nivo

// frmInitials and frmNIVOInitials, the sample drawer initials.
namespace initials {
inline const QString PromptLabel = QStringLiteral("Label1");
inline const QString DrawerChecks = QStringLiteral("Check1");
inline constexpr int kCrewDrawers = 34;     // frmInitials' Check1(0..33)
inline constexpr int kPartnerDrawers = 10;  // frmNIVOInitials' Check1(0..9)
}  // namespace initials

// frmChangeCols, the flask picker.
namespace changeCols {
inline const QString Frames = QStringLiteral("Frame1");
inline const QString HiddenFrame = QStringLiteral("Frame1(0)");
inline const QString FlaskFrame = QStringLiteral("Frame1(1)");
inline const QString FlaskOptions = QStringLiteral("Option1");
inline constexpr int kFlaskOptionCount = 24;
}  // namespace changeCols

// frmBottleOpt, the bottle sampling schemes.
namespace bottleOpt {
inline const QString SchemeFrame = QStringLiteral("Frame1");
inline const QString SchemeOptions = QStringLiteral("Option1");
inline constexpr int kSchemeCount = 14;
}  // namespace bottleOpt

// frmAddDICpH, DIC or pH samples: Text1(0) last bottle, (1) sample count, (2..5) bottles.
namespace dicPh {
inline const QString Boxes = QStringLiteral("Text1");
inline const QString BoxLabels = QStringLiteral("Label1");
inline const QString LastBottleLabel = QStringLiteral("Label1(0)");
inline const QString SampleCountLabel = QStringLiteral("Label1(1)");
inline const QString FirstBottleLabel = QStringLiteral("Label1(2)");
inline const QString SecondBottleLabel = QStringLiteral("Label1(3)");
inline const QString HelpLabel = QStringLiteral("Label2");
inline const QString KindOptions = QStringLiteral("optDICpH");
inline const QString DicOption = QStringLiteral("optDICpH(0)");
inline const QString PhOption = QStringLiteral("optDICpH(1)");
}  // namespace dicPh

// frmComments, the bottle comment editor.
namespace comments {
inline const QString PromptLabel = QStringLiteral("Label1");
inline const QString CommentBox = QStringLiteral("Text1");
inline const QString OkButton = QStringLiteral("OKButton");
inline const QString CancelButton = QStringLiteral("CancelButton");
}  // namespace comments

// frmEditCfg, the configuration editor: Text1(k) is configuration line k.
namespace editCfg {
inline const QString LineBoxes = QStringLiteral("Text1");
inline const QString SaveButton = QStringLiteral("Command1(0)");
inline const QString CloseButton = QStringLiteral("Command1(1)");
}  // namespace editCfg

// frmCreateLog, the hand-made log.
namespace createLog {
inline const QString InstructionsBox = QStringLiteral("Text1");
inline const QString SettingBoxes = QStringLiteral("Text2");
inline const QString DataPathBox = QStringLiteral("Text2(4)");
inline const QString CastOptions = QStringLiteral("Option1");  // ROS, PRODO, SCCOOS, 12 Bottles
inline const QString ExtraChecks = QStringLiteral("Check1");   // Extra 10m, Stnd Depths, Nutrients
inline const QString CreateButton = QStringLiteral("Command1(0)");
inline const QString LogPathButton = QStringLiteral("Command2");
}  // namespace createLog

// frmPath, the data path and log picker.
namespace path {
inline const QString PromptLabel = QStringLiteral("Label1");
inline const QString DriveList = QStringLiteral("Drive1");
inline const QString FolderPathLabel = QStringLiteral("Dir1Path");
inline const QString FolderList = QStringLiteral("Dir1");
inline const QString FileList = QStringLiteral("File1");
}  // namespace path

// frmStaList, the station list.
namespace staList {
inline const QString StationGrid = QStringLiteral("msfStalst");
inline const QString ExitButton = QStringLiteral("Command1");
inline const QString CloseFormItem = QStringLiteral("mnuCloseForm");
}  // namespace staList

// frmAboutDIC.
namespace about {
inline const QString TitleLabel = QStringLiteral("lblTitle");
inline const QString VersionLabel = QStringLiteral("lblVersion");
inline const QString DescriptionLabel = QStringLiteral("lblDescription");
inline const QString OkButton = QStringLiteral("cmdOK");
inline const QString SysInfoButton = QStringLiteral("cmdSysInfo");
}  // namespace about

}  // namespace skev::ctl
