; The Windows installer: per user, without administrator rights, into
; %LOCALAPPDATA%\Programs\Yontaku. makensis gets VERSION, STAGE (the unpacked package),
; FILES (the generated lists of files to install and remove), ICON and OUTFILE with /D.
Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define APPKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Yontaku"
!define SHORTCUT "$SMPROGRAMS\４択クイズ.lnk"
; The second shortcut starts the game in its extras mode (おまけモード).
!define EXTRAS_SHORTCUT "$SMPROGRAMS\４択クイズ（おまけつき）.lnk"
; The running game holds this mutex (its single-instance lock). Windows keeps a running
; program's file open: replacing or removing files under it would leave a mixed install.
!define GAME_MUTEX "Local\yontaku.single-instance"

Name "４択クイズ (Yontaku) ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Yontaku"
InstallDirRegKey HKCU "Software\Yontaku" "InstallDir"
BrandingText "Yontaku ${VERSION}"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\yontaku.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "English"

LangString GameRunning ${LANG_JAPANESE} "４択クイズが起動しています。ゲームを終了してから「再試行」を押してください。$\r$\n「キャンセル」を押すと、何も変えずに終わります。"
LangString GameRunning ${LANG_ENGLISH} "４択クイズ (Yontaku) is running. Close the game, then press Retry.$\r$\nCancel ends here and changes nothing."

; Goes on once no game runs. While one runs, asks the player to close it (Retry) or to stop
; (Cancel); run silently (/S) it stops at once. Stopping changes nothing and ends with status 2.
!macro REQUIRE_GAME_CLOSED UN
Function ${UN}RequireGameClosed
  retry:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${GAME_MUTEX}") p .r0'
    IntPtrCmp $0 0 closed
    System::Call 'kernel32::CloseHandle(p r0)'
    IfSilent stop
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(GameRunning)" IDRETRY retry
  stop:
    SetErrorLevel 2
    Quit
  closed:
FunctionEnd
!macroend
!insertmacro REQUIRE_GAME_CLOSED ""
!insertmacro REQUIRE_GAME_CLOSED "un."

; Asked before the first page, and again just before anything is written or removed, in case
; the game was started meanwhile.
Function .onInit
  Call RequireGameClosed
FunctionEnd

Function un.onInit
  Call un.RequireGameClosed
FunctionEnd

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "ProductName" "４択クイズ (Yontaku)"
VIAddVersionKey /LANG=${LANG_JAPANESE} "FileDescription" "４択クイズのインストーラー"
VIAddVersionKey /LANG=${LANG_JAPANESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "LegalCopyright" "Copyright (c) 2026 The Yontaku authors"

Section
  Call RequireGameClosed
  SetShellVarContext current
  !include "${FILES}\install.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\yontaku.exe" "" "$INSTDIR\yontaku.exe" 0
  CreateShortcut "${EXTRAS_SHORTCUT}" "$INSTDIR\yontaku.exe" "--extras" "$INSTDIR\yontaku.exe" 0

  WriteRegStr HKCU "Software\Yontaku" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${APPKEY}" "DisplayName" "４択クイズ (Yontaku)"
  WriteRegStr HKCU "${APPKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${APPKEY}" "DisplayIcon" "$INSTDIR\yontaku.exe"
  WriteRegStr HKCU "${APPKEY}" "Publisher" "The Yontaku authors"
  WriteRegStr HKCU "${APPKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${APPKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${APPKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${APPKEY}" "NoModify" 1
  WriteRegDWORD HKCU "${APPKEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${APPKEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; Removes exactly what the installer put down. The player's own questions in
; %APPDATA%\yontaku\ are theirs and stay.
Section "Uninstall"
  Call un.RequireGameClosed
  SetShellVarContext current
  !include "${FILES}\uninstall.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  Delete "${EXTRAS_SHORTCUT}"
  DeleteRegKey HKCU "${APPKEY}"
  DeleteRegKey HKCU "Software\Yontaku"
SectionEnd
