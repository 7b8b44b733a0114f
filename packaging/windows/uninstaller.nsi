; The uninstaller, made as a program of its own. NSIS's built-in uninstaller, started without
; _?=, copies itself away, starts the copy and ends at once with status 0, so that no caller
; (Settings → Apps, a silent uninstall from a script) learns that it removed nothing. This one
; runs where it is, in every form, and ends with the status of what it did:
;   0 removed, 1 the player said no, 2 the game runs, 3 no game in the folder, 4 the game's
;   file could not be removed.
; makensis gets VERSION, VERSION4, FILES (the generated list of files to remove), ICON and
; OUTFILE with /D.
Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

Name "４択クイズ (Yontaku) ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "Yontaku ${VERSION}"
ShowInstDetails show

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "StrFunc.nsh"
${StrStr}
!define MUI_ICON "${ICON}"
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "$(Removed)"
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "English"
!include "${COMMON}"

LangString Ask ${LANG_JAPANESE} "４択クイズ (Yontaku) を $INSTDIR から削除しますか？$\r$\n%APPDATA%\yontaku にある自分の問題・設定・成績は残ります。"
LangString Ask ${LANG_ENGLISH} "Remove ４択クイズ (Yontaku) from $INSTDIR?$\r$\nYour own questions, settings and records in %APPDATA%\yontaku stay."
LangString NothingHere ${LANG_JAPANESE} "$INSTDIR に４択クイズ (Yontaku) はインストールされていません。何も削除しませんでした。"
LangString NothingHere ${LANG_ENGLISH} "４択クイズ (Yontaku) is not installed in $INSTDIR. Nothing was removed."
LangString Left ${LANG_JAPANESE} "削除できなかったファイルが $INSTDIR に残っています。"
LangString Left ${LANG_ENGLISH} "Some files in $INSTDIR could not be removed."
LangString Removed ${LANG_JAPANESE} "削除しました"
LangString Removed ${LANG_ENGLISH} "Removed"

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "ProductName" "４択クイズ (Yontaku)"
VIAddVersionKey /LANG=${LANG_JAPANESE} "FileDescription" "４択クイズのアンインストーラー"
VIAddVersionKey /LANG=${LANG_JAPANESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "LegalCopyright" "Copyright (c) 2026 The Yontaku authors"

Function .onInit
  ; The folder to remove: its own, or the one that _?= names, which callers of NSIS's built-in
  ; uninstaller give; as there, _?= ends the command line.
  StrCpy $INSTDIR $EXEDIR
  ${GetParameters} $0
  ${StrStr} $1 $0 "_?="
  StrCmp $1 "" +2
  StrCpy $INSTDIR $1 "" 3
  ${StrStr} $1 $0 "/LAST "
  StrCmp $1 "" 0 last
  IfFileExists "$INSTDIR\yontaku.exe" installed
    IfSilent +2
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(NothingHere)"
    SetErrorLevel 3
    Quit
  installed:
  Call RequireGameClosed
  IfSilent asked
  MessageBox MB_YESNO|MB_ICONQUESTION "$(Ask)" IDYES asked
    SetErrorLevel 1
    Quit
  asked:
  Return

  ; The copy that the uninstaller leaves behind (below) removes it once it has ended, and then
  ; the folder; it waits ten seconds at most.
  last:
  StrCpy $2 0
  retry:
    Delete "$INSTDIR\uninstall.exe"
    IfFileExists "$INSTDIR\uninstall.exe" 0 removed
    IntOp $2 $2 + 1
    IntCmp $2 100 removed
    Sleep 100
    Goto retry
  removed:
  RMDir "$INSTDIR"
  Quit
FunctionEnd

; Removes exactly what the installer put down. The player's own questions, settings and records
; in %APPDATA%\yontaku\ are theirs and stay.
Section
  ; Again just before anything goes, in case the game was started meanwhile.
  Call RequireGameClosed
  SetShellVarContext current
  !include "${FILES}\uninstall.nsh"
  ; A game file that could not go (held open by another program) keeps the uninstaller and the
  ; entries, so that it can be run again once the file is free.
  IfFileExists "$INSTDIR\yontaku.exe" 0 gone
    DetailPrint "$(Left)"
    IfSilent +2
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(Left)"
    SetErrorLevel 4
    Goto done
  gone:
  Delete "$INSTDIR\uninstall.exe"
  IfFileExists "$INSTDIR\uninstall.exe" 0 deleted
    ; It is this program, which NSIS keeps open while it runs: a copy in the temporary folder
    ; removes it, and the folder, once this one has ended (as NSIS's own uninstaller leaves its
    ; copy there), while this one ends with the status of all the rest.
    GetTempFileName $0
    CopyFiles /SILENT "$EXEPATH" "$0"
    Exec '"$0" /S /LAST _?=$INSTDIR'
    Goto kept
  deleted:
  ; A file of the player's own beside the game keeps the folder.
  RMDir "$INSTDIR"
  kept:
  Delete "${SHORTCUT}"
  Delete "${EXTRAS_SHORTCUT}"
  DeleteRegKey HKCU "${APPKEY}"
  DeleteRegKey HKCU "Software\Yontaku"
  done:
SectionEnd
