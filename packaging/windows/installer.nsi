; The Windows installer: per user, without administrator rights, into
; %LOCALAPPDATA%\Programs\Yontaku. makensis gets VERSION, STAGE (the unpacked package),
; FILES (the generated lists of files to install and remove), UNINSTALLER (made from
; uninstaller.nsi), COMMON (common.nsh), ICON and OUTFILE with /D.
Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

Name "４択クイズ (Yontaku) ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Yontaku"
InstallDirRegKey HKCU "Software\Yontaku" "InstallDir"
BrandingText "Yontaku ${VERSION}"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\yontaku.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "English"

!include "${COMMON}"

LangString OtherFolder ${LANG_JAPANESE} "４択クイズはすでに $R9 にインストールされています。別のフォルダーにインストールすると、前のフォルダーがアプリの一覧から消えたまま残ります。$\r$\n同じフォルダーを選ぶか、先に前のものをアンインストールしてください。"
LangString OtherFolder ${LANG_ENGLISH} "４択クイズ (Yontaku) is already installed in $R9. Installing into another folder would leave that one behind, gone from the list of apps.$\r$\nChoose the same folder, or uninstall the earlier one first."

; Goes on when no other install is there, or $INSTDIR is that one; else says so (not when
; silent) and sets the error flag.
Function CheckSameFolder
  ClearErrors
  ReadRegStr $R9 HKCU "Software\Yontaku" "InstallDir"
  IfErrors same
  StrCmp $R9 "" same
  IfFileExists "$R9\yontaku.exe" 0 same
  ; StrCmp compares without regard to case, as Windows names folders.
  StrCmp $R9 $INSTDIR same
  IfSilent +2
  MessageBox MB_OK|MB_ICONEXCLAMATION "$(OtherFolder)"
  SetErrors
  Return
  same:
  ClearErrors
FunctionEnd

; Another folder while an install exists elsewhere ends with status 3 and changes nothing.
Function RequireSameFolder
  Call CheckSameFolder
  IfErrors 0 +3
  SetErrorLevel 3
  Quit
FunctionEnd

; The folder page stays until the folder is the installed one.
Function DirectoryLeave
  Call CheckSameFolder
  IfErrors 0 +2
  Abort
FunctionEnd

; Asked before the first page, and again just before anything is written or removed, in case
; the game was started meanwhile.
Function .onInit
  Call RequireGameClosed
  ; /D= names the folder before this; asked, the folder page checks it.
  IfSilent 0 +2
  Call RequireSameFolder
FunctionEnd

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "ProductName" "４択クイズ (Yontaku)"
VIAddVersionKey /LANG=${LANG_JAPANESE} "FileDescription" "４択クイズのインストーラー"
VIAddVersionKey /LANG=${LANG_JAPANESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "LegalCopyright" "Copyright (c) 2026 The Yontaku authors"

Section
  Call RequireGameClosed
  Call RequireSameFolder
  SetShellVarContext current
  ; Earlier versions kept the bundled questions under the player's own name.
  Delete "$INSTDIR\data\quizdata.dat"
  !include "${FILES}\install.nsh"
  ; The uninstaller is a program of its own (uninstaller.nsi), which reports what it did.
  File "/oname=uninstall.exe" "${UNINSTALLER}"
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

