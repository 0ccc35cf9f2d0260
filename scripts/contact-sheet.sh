#!/usr/bin/env bash
# contact-sheet.sh [GAME [OUT.png]]: every screen and window of the game, drawn by the scripted driver in
# English and Korean, in the dark and the light theme, laid out on one picture (docs/contact-sheet.png
# by default) with ImageMagick's montage. Each shot is a fresh run of the driver that plays its way to
# the screen, as a player would; a run that fails stops the sheet with its script and its error.
# KEEP=DIR keeps the full-size shots there.
set -euo pipefail
game=${1:-build/kestrune}
out=${2:-docs/contact-sheet.png}
command -v montage >/dev/null || { echo "contact-sheet: montage (ImageMagick) is missing; run scripts/install-deps.sh contact-sheet" >&2; exit 1; }
[ -x "$game" ] || { echo "contact-sheet: no game at $game; build it first (make build)" >&2; exit 1; }
shots=${KEEP:-$(mktemp -d)}
mkdir -p "$shots"
[ -n "${KEEP:-}" ] || trap 'rm -rf "$shots"' EXIT

# How each run starts: the tutorial done and today's reward taken; the tutorial done on a new day; a first run.
returning='pref set isFirstGame 1\npref set LoginTime 2026-01-01 08:00:00\npref set DailyRewardIndex 0\npref set DailyRewardReceive True,False,False,False,False\n'
newDay='pref set isFirstGame 1\n'
firstRun=''
# The daily puzzle's day, the day of the returning player's last reward: the same deal and par every time.
dayOne='now 2026-01-01 09:00:00\n'

# A board filled in two colours with a five-long row in the tray: no move is left.
lost='seed 7\n'
for r in 0 1 2 3 4 5 6 7 8; do for c in 0 1 2 3 4 5 6 7 8; do lost+="fill $r $c $(((r + c) % 2))\n"; done; done
lost+='give 0 8 0 0 0 0 0\nwait 2.5\n'
# Ten mixed rows cleared from level 4: level 5, whose level-up is followed by the rating request.
levelUp='seed 7\n'
for i in 0 1 2 3 4 5 6 7 8 9; do
  for c in 3 4 5 6 7 8; do levelUp+="fill 0 $c $((c % 2))\n"; done
  levelUp+='give 0 4 0 0 0\ndrop 0 0 0\nwait 0.5\n'
done
levelUp+='wait 1.5\n'
play='tap MainScreen/btn-play\nwait 2\n'
modes='tap MainScreen/btn-modes\nwait 1\n'
tutorialDone='seed 5\nframes 2\n'
for i in 1 2 3 4; do tutorialDone+='drop 0 4 4\nwait 2\n'; done
tutorialDone+='wait 1.5\n'

# name|start|script that leads to the screen
screens=(
  "Main menu|$returning|wait 1\n"
  "Daily reward|$newDay|wait 1\n"
  "Reward|$newDay|wait 1\ntap DailyReward/btn-receive\nwait 1\n"
  "Modes|$returning|$modes"
  "Statistics|$returning|tap MainScreen/btn-statistics\nwait 1\n"
  "Settings|$returning|tap MainScreen/btn-settings\nwait 1\n"
  "Language|$returning|tap MainScreen/btn-settings\nwait 1\ntap Settings/btn-language\nwait 1\n"
  "Leaderboards|$returning|tap MainScreen/btn-rank\nwait 3\n"
  "Daily calendar|$returning$dayOne|${modes}tap SelectMode/btn-daily-calendar\nwait 1\n"
  "Quit|$returning|wait 1\nback\nwait 1\n"
  "More games|$returning|wait 1\nback\nwait 1\ntap Quit-Confirm-Game/btn-more-game\nwait 1\n"
  "Classic|$returning|$play"
  "Timed|$returning|${modes}tap SelectMode/btn-timed\nwait 2\n"
  "Blast|$returning|${modes}tap SelectMode/btn-blast\nwait 2\n"
  "Challenge|$returning|${modes}tap SelectMode/btn-challenge\nwait 2\n"
  "Daily puzzle|$returning$dayOne|${modes}tap SelectMode/btn-daily-puzzle\nwait 3\n"
  "Paused|$returning|${play}tap GamePlay/btn-pause\nwait 1\n"
  "Tips|$returning|${play}tap GamePlay/btn-tip\nwait 1\n"
  "Help|$returning|${play}tap GamePlay/btn-help\nwait 1\n"
  "Shop|$returning|${play}tap GamePlay/btn-shop\nwait 1\n"
  "Video|$returning|${play}tap GamePlay/btn-shop\nwait 1\nvideo ready\ntap Shop/btn-ads\nwait 1.2\n"
  "Out of coins|$returning|${play}tap GamePlay/btn-change-block-container\nwait 1\n"
  "Leave game|$returning|${play}seed 3\ngive 0 1 0\ndrop 0 4 4\nwait 1\ntap TopPanel/btn-home\nwait 1\n"
  "Rescue|$returning|${play}$lost"
  "Game over|$returning|${play}${lost}tap Rescue/btn-close\nwait 3\n"
  "Level up|${returning}pref set Level_CLASSIC 4\n|${play}$levelUp"
  "Rating|${returning}pref set Level_CLASSIC 4\n|${play}${levelUp}wait 1.5\ntap LevelUp/btn-close\nwait 1\n"
  "Tutorial|$firstRun|frames 2\nwait 1\n"
  "Tutorial done|$firstRun|$tutorialDone"
)
looks=("en|dark|" "en|light|pref set isDarkThemeEnabled 1\n" "ko|dark|pref set currentLangCode ko\n"
       "ko|light|pref set currentLangCode ko\npref set isDarkThemeEnabled 1\n")

# One driver run a shot, a few at a time.
shoot() {
  local file=$1 script=$2
  if ! printf '%b' "$script" | SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --script - >/dev/null 2>"$file.err"; then
    echo "contact-sheet: the run for $(basename "$file") failed:" >&2
    cat "$file.err" >&2
    return 1
  fi
}
pids=()
labels=()
index=0
for entry in "${screens[@]}"; do
  IFS='|' read -r name start path <<<"$entry"
  for look in "${looks[@]}"; do
    IFS='|' read -r lang theme prefs <<<"$look"
    file=$(printf '%s/%03d.png' "$shots" "$index")
    shoot "$file" "$prefs$start${path}shot $file\n" &
    pids+=($!)
    labels+=(-label "$name · $lang · $theme" "$file")
    index=$((index + 1))
    if [ ${#pids[@]} -ge 4 ]; then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
  done
done
for pid in "${pids[@]}"; do wait "$pid"; done

mkdir -p "$(dirname "$out")"
# Four looks of a screen side by side, two screens a row; 256 colours keep the file small.
montage -font /usr/share/fonts/truetype/nanum/NanumGothic.ttf -pointsize 13 -background '#1b1e2b' -fill '#e8e9ef' \
  "${labels[@]}" -tile 8x -geometry 180x320+6+6 -colors 256 "PNG8:$out"
echo "contact-sheet: $index shots in $out ($(du -k "$out" | cut -f1) KB)"
