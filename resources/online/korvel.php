<?php
// Tabulon results input. Shows the matches offered in input.kvl to a visitor who logged in with
// the page password and appends what is entered to kop.out (one line per match) and regels.out
// (one line per event), which Tabulon fetches by FTP.
//
// settings.php, written by Tabulon, holds the switches, the texts and the password hash.
// Nothing a visitor sends reaches the output unescaped, and no "|", CR or LF reaches a line.

declare(strict_types=1);

header('Content-Type: text/html; charset=windows-1252');
header('X-Content-Type-Options: nosniff');
header('X-Frame-Options: DENY');
header('Cache-Control: no-store');

$here = __DIR__;
if (!is_file($here . '/settings.php')) {
    http_response_code(503);
    exit('Not published.');
}
require $here . '/settings.php';

const MAX_REPORT = 4000;
const MAX_NAME = 30;
const EVENT_ROWS = 12;

session_name('korvelinput');
session_set_cookie_params(['httponly' => true, 'samesite' => 'Strict']);
session_start();

function e($text): string
{
    return htmlspecialchars((string)$text, ENT_QUOTES | ENT_SUBSTITUTE, 'Windows-1252');
}

// A posted text as a field of a line: a string, without "|", CR, LF or NUL, trimmed and capped.
function field(string $name, int $max): string
{
    $v = $_POST[$name] ?? '';
    if (!is_string($v)) {
        return '';
    }
    $v = str_replace(['|', "\r", "\n", "\0"], '', $v);
    return substr(trim($v), 0, $max);
}

// The lines of one of the lists, each split at "|".
function readList(string $file): array
{
    $out = [];
    if (!is_file($file)) {
        return $out;
    }
    foreach (file($file, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES) as $line) {
        $out[] = explode('|', rtrim($line, "\r\n"));
    }
    return $out;
}

// Appends lines to a file under an exclusive lock.
function appendLines(string $file, array $lines): bool
{
    if (!$lines) {
        return true;
    }
    $h = fopen($file, 'ab');
    if ($h === false) {
        return false;
    }
    $ok = flock($h, LOCK_EX);
    if ($ok) {
        $ok = fwrite($h, implode('', $lines)) !== false;
        fflush($h);
        flock($h, LOCK_UN);
    }
    fclose($h);
    return $ok;
}

function page(string $title, string $body): void
{
    echo "<!DOCTYPE html>\n<html><head><meta charset=\"windows-1252\"><title>", e($title), "</title>",
        "<link rel=\"stylesheet\" href=\"korvel.css\"></head><body>\n<h1 class=\"kop\">", e($title), "</h1>\n",
        $body, "\n</body></html>\n";
    exit;
}

// --- Log-in --------------------------------------------------------------------------------
$open = ($beveiligen === '');
$seal = hash('sha256', $beveiligen);
if (!$open) {
    $in = isset($_SESSION['seal']) && is_string($_SESSION['seal']) && hash_equals($_SESSION['seal'], $seal);
    if (!$in && isset($_POST['password']) && is_string($_POST['password'])) {
        if (password_verify($_POST['password'], $beveiligen)) {
            session_regenerate_id(true);
            $_SESSION['seal'] = $seal;
            $in = true;
        } else {
            usleep(500000);
        }
    }
    if (!$in) {
        page($title, '<form method="post" action="korvel.php"><p>' . e($login) .
            ' <input type="password" name="password" maxlength="72" autofocus>' .
            ' <input type="submit" value="' . e($login) . '"></p></form>');
    }
}
if (empty($_SESSION['token'])) {
    $_SESSION['token'] = bin2hex(random_bytes(16));
}
$token = $_SESSION['token'];

// --- What is offered -----------------------------------------------------------------------
$matches = [];
foreach (readList($here . '/input.kvl') as $f) {
    if (count($f) >= 6) {
        $key = $f[0] . '|' . $f[2] . '|' . $f[4];
        $matches[$key] = $f[1] . ': ' . $f[3] . ' - ' . $f[5];
    }
}
$refereeList = [];
if ($setscheids1 && $setscheids2 != 1) {
    foreach (readList($here . '/referees.kvl') as $f) {
        if ($f[0] !== '') {
            $refereeList[] = $f[0];
        }
    }
}
$playerList = [];
if ($setdoel && $setspeler != 1) {
    foreach (readList($here . '/players.kvl') as $f) {
        if ($f[0] !== '') {
            $playerList[] = $f[0] . (isset($f[1]) && $f[1] !== '' ? ' (' . $f[1] . ')' : '');
        }
    }
}
$kinds = [];
foreach (['A' => $doelpunt, 'B' => $eigendoelpunt, 'C' => $gelekaart, 'E' => $rodekaart, 'F' => $strafschop,
          'D' => $strafschopmis, 'G' => $variabel1, 'H' => $variabel2] as $letter => $name) {
    if ($name !== '') {
        $kinds[$letter] = $name;
    }
}

// --- Saving --------------------------------------------------------------------------------
$notice = '';
if (isset($_POST['save'])) {
    $errors = [];
    if (!is_string($_POST['token'] ?? null) || !hash_equals($token, $_POST['token'])) {
        $errors[] = 'token';
    }
    $key = is_string($_POST['match'] ?? null) ? $_POST['match'] : '';
    if (!preg_match('/^[0-9]{1,8}\|[0-9]{1,2}\|[0-9]{1,2}$/', $key) || !isset($matches[$key])) {
        $key = '';
        $errors[] = $match;
    }
    $score = function (string $name) use (&$errors, $result): string {
        $v = str_replace(',', '.', field($name, 5));
        if ($v !== '' && !preg_match('/^[0-9]{1,3}(\.[05])?$/', $v)) {
            $errors[] = $result;
        }
        return $v;
    };
    $s1 = $score('score1');
    $s2 = $score('score2');
    if (($s1 === '') !== ($s2 === '')) {
        $errors[] = $result;
    }
    $h1 = $h2 = '';
    if ($setruststand) {
        $h1 = $score('half1');
        $h2 = $score('half2');
    }
    $time = '';
    if ($settijd) {
        $t = str_replace([':', '.'], '', field('time', 5));
        if ($t !== '' && (!preg_match('/^([01][0-9]|2[0-3])[0-5][0-9]$/', $t))) {
            $errors[] = $starttime;
        }
        $time = $t;
    }
    $day = '';
    if ($setdatum) {
        $d = field('date', 10);
        if ($d !== '') {
            if (preg_match('/^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})$/', $d, $m) && checkdate((int)$m[2], (int)$m[3], (int)$m[1])) {
                $day = sprintf('%04d-%02d-%02d', $m[1], $m[2], $m[3]);
            } elseif (preg_match('/^([0-9]{1,2})[-\/.]([0-9]{1,2})[-\/.]([0-9]{4})$/', $d, $m) && checkdate((int)$m[2], (int)$m[1], (int)$m[3])) {
                $day = sprintf('%04d-%02d-%02d', $m[3], $m[2], $m[1]);
            } else {
                $errors[] = $date;
            }
        }
    }
    $ref = '';
    if ($setscheids1) {
        $ref = field('referee', MAX_NAME);
        if ($ref !== '' && $setscheids2 == 0 && !in_array($ref, $refereeList, true)) {
            $errors[] = $referee;
        }
    }
    $report = '';
    if ($setverslag) {
        $raw = $_POST['report'] ?? '';
        $raw = is_string($raw) ? substr($raw, 0, MAX_REPORT) : '';
        $raw = str_replace(["\r\n", "\r", "\n"], '#r#n', $raw);
        $report = str_replace(['|', "\0"], '', $raw);
    }
    $events = [];
    if ($setdoel) {
        for ($i = 0; $i < EVENT_ROWS; $i++) {
            $kind = field("kind$i", 1);
            $who = field("player$i", 80);
            $at = field("minute$i", 3);
            if ($kind === '' && $who === '' && $at === '') {
                continue;
            }
            $added = field("added$i", 2);
            $side = field("side$i", 1);
            if ($setspeler != 1 && in_array($who, $playerList, true)) {
                $who = preg_replace('/ \([^()]*\)$/', '', $who);
            } elseif ($setspeler == 0) {
                $errors[] = $goalscards;
            }
            $who = substr($who, 0, MAX_NAME);
            if (!isset($kinds[$kind]) || !preg_match('/^[0-9]{1,3}$/', $at) ||
                !preg_match('/^[0-9]{0,2}$/', $added) || ($side !== '1' && $side !== '2') || $who === '') {
                $errors[] = $goalscards;
                continue;
            }
            $events[] = $key . '|' . (int)$at . '|' . $kind . '|' . $who . '|' . $side . '||' . (int)$added . "|\r\n";
        }
    }
    if ($errors) {
        $notice = implode(', ', array_unique($errors));
    } else {
        $line = $key . '|' . $s1 . '|' . $s2 . '|' . $time . '|' . $day . '|' . $ref . '|' . $report . '|' . $h1 . '|' . $h2 . "\r\n";
        // The events first: a match line never arrives without them.
        if (appendLines($here . '/regels.out', $events) && appendLines($here . '/kop.out', [$line])) {
            $notice = $save . ': ' . $matches[$key];
        } else {
            http_response_code(500);
            $notice = $file . ' ' . $notfound;
        }
    }
}

// --- The form ------------------------------------------------------------------------------
$b = '';
if ($notice !== '') {
    $b .= '<p class="ci">' . e($notice) . "</p>\n";
}
$b .= '<form method="post" action="korvel.php"><input type="hidden" name="token" value="' . e($token) . '">';
$b .= '<table class="tabel"><tr><td>' . e($match) . '</td><td><select name="match">';
foreach ($matches as $k => $label) {
    $b .= '<option value="' . e($k) . '">' . e($label) . '</option>';
}
$b .= '</select></td></tr>';
$b .= '<tr><td>' . e($result) . '</td><td><input name="score1" size="3" maxlength="5"> - <input name="score2" size="3" maxlength="5"></td></tr>';
if ($setruststand) {
    $b .= '<tr><td>' . e($halftime) . '</td><td><input name="half1" size="3" maxlength="5"> - <input name="half2" size="3" maxlength="5"></td></tr>';
}
if ($setdatum) {
    $b .= '<tr><td>' . e($date) . '</td><td><input name="date" id="date" size="10" maxlength="10"> (' . e($datetype) .
        ') <a href="kalender.html" target="kalender">...</a></td></tr>';
}
if ($settijd) {
    $b .= '<tr><td>' . e($starttime) . '</td><td><input name="time" size="5" maxlength="5"> (hh:mm)</td></tr>';
}
if ($setscheids1) {
    $b .= '<tr><td>' . e($referee) . '</td><td>';
    if ($setscheids2 == 1 || $setscheids2 == 2) {
        $b .= '<input name="referee" list="referees" maxlength="' . MAX_NAME . '">';
    } else {
        $b .= '<select name="referee"><option value="">' . e($emptyline) . '</option>';
        foreach ($refereeList as $r) {
            $b .= '<option value="' . e($r) . '">' . e($r) . '</option>';
        }
        $b .= '</select>';
    }
    if ($setscheids2 == 2) {
        $b .= '<datalist id="referees">';
        foreach ($refereeList as $r) {
            $b .= '<option value="' . e($r) . '">';
        }
        $b .= '</datalist>';
    }
    $b .= '</td></tr>';
}
if ($setverslag) {
    $b .= '<tr><td>' . e($matchreport) . '</td><td><textarea name="report" rows="6" cols="60" maxlength="' . MAX_REPORT .
        '"></textarea><br>' . e($maxchars) . ': ' . MAX_REPORT . '</td></tr>';
}
$b .= '</table>';
if ($setdoel) {
    $b .= '<h2 class="kopschema">' . e($goalscards) . '</h2><table class="tabel"><tr class="tabelkop"><td>' . e($minute) .
        '</td><td>+</td><td>' . e($type) . '</td><td>' . e($player) . '</td><td></td></tr>';
    for ($i = 0; $i < EVENT_ROWS; $i++) {
        $b .= '<tr><td><input name="minute' . $i . '" size="3" maxlength="3"></td><td><input name="added' . $i .
            '" size="2" maxlength="2"></td><td><select name="kind' . $i . '"><option value=""></option>';
        foreach ($kinds as $letter => $name) {
            $b .= '<option value="' . e($letter) . '">' . e($name) . '</option>';
        }
        $b .= '</select></td><td>';
        if ($setspeler == 0) {
            $b .= '<select name="player' . $i . '"><option value=""></option>';
            foreach ($playerList as $p) {
                $b .= '<option value="' . e($p) . '">' . e($p) . '</option>';
            }
            $b .= '</select>';
        } else {
            $b .= '<input name="player' . $i . '" maxlength="80"' . ($setspeler == 2 ? ' list="players"' : '') . '>';
        }
        $b .= '</td><td><select name="side' . $i . '"><option value="1">1</option><option value="2">2</option></select></td></tr>';
    }
    $b .= '</table>';
    if ($setspeler == 2) {
        $b .= '<datalist id="players">';
        foreach ($playerList as $p) {
            $b .= '<option value="' . e($p) . '">';
        }
        $b .= '</datalist>';
    }
}
$b .= '<p><input type="submit" name="save" value="' . e($save) . '"></p></form>';
page($title, $b);
