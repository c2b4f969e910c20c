/*
 * Builds up, form by form, the control names each form's store knows. DeclareFormDesigns hands one
 * store at a time to a helper, and the helpers share small groups for the window, the OK and
 * Cancel pair and the header boxes. The Session constructor calls it in its body, when the form
 * members already exist, so the names stand before a subsystem gets hold of a form. A control
 * added to a design needs its name added here as well.
 */
#include "session/FormDesigns.h"

#include "session/Config.h"
#include "session/ControlNames.h"
#include "session/Session.h"

namespace skev {

namespace {

constexpr int kHeaderCombos = 7;
constexpr int kHeaderButtons = 4;
// The highest panel number declared; a setStatus call for a panel beyond 5 would name an
// undeclared control.
constexpr int kStatusPanels = 5;
constexpr int kDicPhBoxes = 6;
constexpr int kDicPhLabels = 4;

// Form::setShown writes FormShown whichever form it is called on, so each form's helper starts
// with this one.
void declareWindow(FormControls& f)
{
    f.declare(ctl::Caption);
    f.declare(ctl::FormShown);
}

void declareOkCancel(FormControls& f)
{
    f.declare(ctl::OkButton);
    f.declare(ctl::CancelButton);
}

// The header boxes frmSampForm and frmNIVO share: Text1(0) to Text1(7), Text1(9), Combo1(0)
// to Combo1(6).
void declareHeaderBoxes(FormControls& f)
{
    // A count covers the indexes from 0, so 8 stands for Text1(0) to Text1(7). Text1(8) is not
    // among the header boxes, so Text1(9) needs a declaration of its own.
    f.declare(ctl::HeaderTexts, 8);
    f.declare(ctl::EventNumBox);
    f.declare(ctl::HeaderCombos, kHeaderCombos);
}

void declareSampForm(FormControls& f)
{
    declareWindow(f);
    declareHeaderBoxes(f);
    f.declare(ctl::HeaderButtons, kHeaderButtons);
    // Panels count from 1, and statusPanel builds the same names here as in Session::setStatus, so
    // the two cannot drift apart.
    for (int panel = 1; panel <= kStatusPanels; ++panel)
        f.declare(statusPanel(panel));
    for (const QString* menu :
         {&ctl::FileMenu, &ctl::SaveAllItem, &ctl::SaveFormOnlyItem, &ctl::SaveSaltItem,
          &ctl::SaveO2Item, &ctl::SaveCsvItem, &ctl::SaveChlItem, &ctl::SaveStaCstItem,
          &ctl::HighlightsItem, &ctl::ReloadItem, &ctl::LoadInsuranceItem, &ctl::LoadBackupItem,
          &ctl::PrintPortraitItem, &ctl::GrayscaleItem, &ctl::PrintLandscapeItem,
          &ctl::EditCfgItem, &ctl::ExitItem, &ctl::UtilsMenu, &ctl::Btl12Item,
          &ctl::ExportPdaItem, &ctl::RegenItem, &ctl::HelpMenu, &ctl::HelpHtmlItem,
          &ctl::AboutItem, &ctl::StaListCommand, &ctl::HalkCommand, &ctl::CreateLogCommand,
          &ctl::ChlFormMenu, &ctl::LoadChlFormItem, &ctl::PrintChlFormItem,
          &ctl::CloseChlFormItem})
        f.declare(*menu);
}

// The header names are repeated for this store because FillHeaderBoxes writes the same boxes on
// both forms. The option counts 3, 3, 4 and 2 must agree with those NivoCodes.cpp passes to
// selectedOption.
void declareNivo(FormControls& f)
{
    declareWindow(f);
    declareHeaderBoxes(f);
    f.declare(ctl::nivo::CastTypeOptions, 3);
    f.declare(ctl::nivo::TocOptions, 3);
    f.declare(ctl::nivo::PrpoosOptions, 4);
    f.declare(ctl::nivo::LugolsOptions, 2);
    f.declare(ctl::nivo::SccoosCastBox);
    f.declare(ctl::nivo::PrpoosEventBox);
    f.declare(ctl::nivo::LugolsBottleBox);
    f.declare(ctl::nivo::ChlMaxBox);
}

// Serves both initials dialogs, which differ here only in their number of drawer checks.
void declareInitials(FormControls& f, int boxes)
{
    declareWindow(f);
    declareOkCancel(f);
    f.declare(ctl::initials::PromptLabel);
    f.declare(ctl::initials::DrawerChecks, boxes);
}

void declareChangeCols(FormControls& f)
{
    declareWindow(f);
    declareOkCancel(f);
    f.declare(ctl::changeCols::Frames, 2);
    f.declare(ctl::changeCols::FlaskOptions, ctl::changeCols::kFlaskOptionCount);
}

void declareStaList(FormControls& f)
{
    declareWindow(f);
    f.declare(ctl::staList::ExitButton);
    f.declare(ctl::staList::CloseFormItem);
}

void declareEditCfg(FormControls& f)
{
    declareWindow(f);
    f.declare(ctl::editCfg::SaveButton);
    f.declare(ctl::editCfg::CloseButton);
    // The boxes carry the configuration lines' own numbers, from 1, so they are declared singly
    // rather than by a count, which would start at 0.
    for (int k = 1; k <= kConfigLineCount; ++k)
        f.declare(indexed(ctl::editCfg::LineBoxes, k));
}

void declareCreateLog(FormControls& f)
{
    declareWindow(f);
    declareOkCancel(f);
    f.declare(ctl::createLog::InstructionsBox);
    f.declare(ctl::createLog::SettingBoxes, 5);
    f.declare(ctl::createLog::CastOptions, 4);
    f.declare(ctl::createLog::ExtraChecks, 3);
    f.declare(ctl::createLog::LogPathButton);
}

void declarePath(FormControls& f)
{
    declareWindow(f);
    declareOkCancel(f);
    f.declare(ctl::path::PromptLabel);
    f.declare(ctl::path::DriveList);
    f.declare(ctl::path::FolderList);
    f.declare(ctl::path::FileList);
}

void declareBottleOpt(FormControls& f)
{
    declareWindow(f);
    declareOkCancel(f);
    f.declare(ctl::bottleOpt::SchemeFrame);
    f.declare(ctl::bottleOpt::SchemeOptions, ctl::bottleOpt::kSchemeCount);
}

void declareDicPh(FormControls& f)
{
    declareWindow(f);
    declareOkCancel(f);
    f.declare(ctl::dicPh::Boxes, kDicPhBoxes);
    f.declare(ctl::dicPh::BoxLabels, kDicPhLabels);
    f.declare(ctl::dicPh::HelpLabel);
    f.declare(ctl::dicPh::KindOptions, 2);
}

void declareComments(FormControls& f)
{
    declareWindow(f);
    // This dialog has its own names for the two buttons, so declareOkCancel does not fit.
    f.declare(ctl::comments::OkButton);
    f.declare(ctl::comments::CancelButton);
    f.declare(ctl::comments::PromptLabel);
    f.declare(ctl::comments::CommentBox);
}

}  // namespace

void DeclareFormDesigns(Session& s)
{
    declareSampForm(s.frmSampForm.controls);
    declareNivo(s.frmNIVO.controls);
    declareInitials(s.frmInitials.controls, ctl::initials::kCrewDrawers);
    declareInitials(s.frmNIVOInitials.controls, ctl::initials::kPartnerDrawers);
    declareChangeCols(s.frmChangeCols.controls);
    declareStaList(s.frmStaList.controls);
    declareEditCfg(s.frmEditCfg.controls);
    declareCreateLog(s.frmCreateLog.controls);
    declarePath(s.frmPath.controls);
    declareBottleOpt(s.frmBottleOpt.controls);
    declareDicPh(s.frmAddDICpH.controls);
    declareComments(s.frmComments.controls);
}

}  // namespace skev
