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

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "ProductName" "４択クイズ (Yontaku)"
VIAddVersionKey /LANG=${LANG_JAPANESE} "FileDescription" "４択クイズのインストーラー"
VIAddVersionKey /LANG=${LANG_JAPANESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "LegalCopyright" "Copyright (c) 2026 The Yontaku authors"

Section
  SetShellVarContext current
  !include "${FILES}\install.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\yontaku.exe" "" "$INSTDIR\yontaku.exe" 0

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
  SetShellVarContext current
  !include "${FILES}\uninstall.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  DeleteRegKey HKCU "${APPKEY}"
  DeleteRegKey HKCU "Software\Yontaku"
SectionEnd
