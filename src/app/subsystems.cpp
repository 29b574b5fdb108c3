#include "subsystems.h"

#include "careers/personhistorywindow.h"
#include "clubs/clubsdialog.h"
#include "clubs/verjaardagdialog.h"
#include "common/ftptransfer.h"
#include "common/paintsuspensionwidget.h"
#include "common/takeoverdialog.h"
#include "common/updatecheck.h"
#include "common/progresswindow.h"
#include "data/database.h"
#include "data/leaguefile.h"
#include "data/leaguelists.h"
#include "data/personfile.h"
#include "data/tablestore.h"
#include "extremities/extremendialog.h"
#include "extremities/extremities.h"
#include "extremities/teamaliasdialog.h"
#include "extremities/zoekenwindow.h"
#include "history/historypage.h"
#include "league/newleaguedialog.h"
#include "league/leagueorderdialog.h"
#include "league/teamchange.h"
#include "league/teamdialog.h"
#include "league/teamnamesdialog.h"
#include "mainwindow/leaguecommands.h"
#include "mainwindow/mainwindow.h"
#include "matchdetail/detailwindow.h"
#include "matchdetail/eventkindsdialog.h"
#include "online/ftpdialog.h"
#include "persons/personspage.h"
#include "schedules/rondedialog.h"
#include "schedules/uitslagendialog.h"
#include "schedules/wedstrijdschemasdialog.h"
#include "schedules/wijzigdatadialog.h"
#include "mainwindow/settings/ftpsettingspage.h"
#include "mainwindow/settings/programsettingspage.h"
#include "quick/htmltextsdialog.h"
#include "quick/quickdialog.h"
#include "platform/httpclient.h"
#include "platform/secretstore.h"
#include "stats/statisticspage.h"
#include "teamstats/teamspage.h"
#include "webexport/htmlwindow.h"

#include <QWidget>

#include <utility>

namespace {

// Services that live as long as the main window.
struct WindowServices : QObject {
    explicit WindowServices(QWidget* window)
        : QObject(window)
    {
        ftp.secrets = &secrets;
        ftp.makeProgress = [window] { return makeProgressWindow(window); };
    }
    SystemSecretStore secrets;
    FtpServices ftp;
};

}  // namespace

// The pages and builders that the subsystems put into the main window: each subsystem sets its
// slots here (its page files stay its own; the main window only calls them). Slots left empty
// show an empty page.
PageHooks windowPages(Database& db)
{
    PageHooks hooks;
    addStatisticsPages(db, hooks);
    addTeamsPage(db, hooks);
    addHistoryPage(db, hooks, [&db](HistoryReportsPage& history) {
        HistoryReportsPage* page = &history;
        page->setExtremities(
            [&db, page] { extremities::extremitiesReport(db, page->filters(), page->archiveOnly(), page->output()); },
            [&db, page] { extremen(db, page); });
    });
    addRefereeHistory(db, hooks);
    hooks.persons = [&db](MainWindow& w, QWidget* parent) {
        auto* page = new PersonsPage(db, w, parent);
        page->setBirthdays([&db, &w] { verjaardag(db, &w); });
        page->setHistories(personsHistories(db, &w));
        return HookedPage{page, [page] { page->activate(); }, [page] { page->leave(); }, [page] { page->talen(); }};
    };
    return hooks;
}

namespace {

void wireLeagueCommands(MainWindow& w, Database& db)
{
    using C = MainWindow::Command;
    w.setCommand(C::NewLeague, [&w, &db] {
        newLeague(db, w.newLeagueSteps([&w, &db] { nieuw(db, &w); }));
    });
    w.setCommand(C::DeleteLeague, [&w, &db] {
        const PaintSuspension suspend(&w);
        deleteCurrentLeague(db);
    });
    w.setCommand(C::ExportFileByFtp, [&db] { exportFileByFtp(db); });
    w.setCommand(C::ImportExportfileByFtp, [&db] { importExportfileByFtp(db); });
    // The online results input.
    w.setCommand(C::Ftp, [&w, &db] { ftp(db, &w); });
    // The league web pages.
    w.setCommand(C::Html, [&w, &db] { html(db, 0, &w); });

    // League files, person and club files.
    w.setCommand(C::ExportLeague, [&db] { exportLeague(db); });
    w.setCommand(C::ExportAllLeagues, [&db] { exportall(db); });
    w.setCommand(C::ImportLeague, [&db] { importLeague(db); });
    w.setCommand(C::CloneLeague, [&db] { klooncomp(db); });
    w.setCommand(C::ExportPlayers, [&db] { spelerexp(db); });
    w.setCommand(C::ExportReferees, [&db] { scheidsexp(db); });
    w.setCommand(C::ExportManagers, [&db] { trainerexp(db); });
    w.setCommand(C::ExportClubinfo, [&db] { clubsexp(db); });
    w.setCommand(C::Clubinfo, [&w, &db] { clubs(db, &w); });

    // The two league lists.
    w.setCommand(C::Archive, [&db] { openarchief(db); });
    w.setCommand(C::LeagueToArchive, [&db] { naararchief(db); });

    // The league's structure: its teams, their names, the order of the leagues. The page shown
    // is activated again when the dialog closes; a new league name shows in the combo at once.
    w.setCommand(C::AddTeam, [&w, &db] { nieuwteam(db, &w); });
    w.setCommand(C::DeleteTeam, [&w, &db] { teamweg(db, &w); });
    w.setCommand(C::EditTeamnames, [&w, &db] {
        if (clubnamen(db, &w))
            w.bindLeagueCombo();
    });
    w.setCommand(C::OrderLeagues, [&w, &db] { volgorde(db, &w); });

    // The search through match reports and team names, and the team aliases.
    w.setCommand(C::SearchMatches, [&w, &db] {
        zoeken(db, [&w] { w.rebuild(); }, [&w] { return std::make_shared<PaintSuspension>(&w); }, &w);
    });
    w.setCommand(C::TeamAlias, [&w, &db] { teamalias(db, &w); });
}

// The match schedule: round assignment, results per round, own templates, changing dates.
void wireScheduleCommands(MainWindow& w, Database& db)
{
    using C = MainWindow::Command;
    w.setCommand(C::ApplySchedule, [&w, &db] { ronde(db, &w); });
    w.setCommand(C::InputResults, [&w, &db] { uitslagen(db, &w); });
    w.setCommand(C::MatchSchedules, [&w, &db] { wedstrijdschemas(db, &w); });
    w.setCommand(C::EditDates, [&w, &db] { wijzigdata(db, &w); });
}

// The steps of the main window's opening that look outward: the one-time offer to take over an
// older edition's data (then `version.txt`), the online update check, the date of this check
// and the notice of a new version.
void openingChecks(MainWindow& w, Database& db)
{
    offerTakeover(db, &w);
    startUpdateCheck(db, &w);
    storeLastUpdateCheck(db);
    versionNotice(db);
}

}  // namespace

bool openTableStore(Database& db)
{
    // A change of a league's teams that an interruption left unfinished is completed first.
    return tabellen(db, teamchange::finishInterrupted);
}

QWidget* createMainWindow(Database& db, const QString& parambestand)
{
    auto* w = new MainWindow(db, parambestand, windowPages(db));
    auto* services = new WindowServices(w);
    db.ftp = &services->ftp;
    // The progress window of the long loops (reports over all leagues, the repair of events).
    db.progress = new ProgressWindow(w);
    QObject::connect(w, &QObject::destroyed, [&db] {
        db.ftp = nullptr;
        db.progress = nullptr;
    });
    wireLeagueCommands(*w, db);
    wireScheduleCommands(*w, db);
    w->detail = [&db, w](int nSchemadeel) { detail(db, nSchemadeel, w); };
    w->setEventKindEditor([&db, w] { detonderh(db, w); });
    // The quick weekly schedule and the editors of the style sheet and the HTML fragments.
    w->setCommand(MainWindow::Command::Schedule, [&db, w] { quick(db, w); });
    w->programSettingsPage()->setStyleSheetEditor([&db, w] { stylesheet(db, w); });
    w->ftpSettingsPage()->setHtmlCodesEditor([&db, w](int what) { htmlcodes(db, what, w); });
    openingChecks(*w, db);
    return w;
}
