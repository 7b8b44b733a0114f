; What the installer and the uninstaller share: the names they write and remove, and the check
; that the game does not run. Included after the languages.
!define APPKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Yontaku"
!define SHORTCUT "$SMPROGRAMS\４択クイズ.lnk"
; The second shortcut starts the game in its extras mode (おまけモード).
!define EXTRAS_SHORTCUT "$SMPROGRAMS\４択クイズ（おまけつき）.lnk"
; The running game holds this mutex (its single-instance lock). Windows keeps a running
; program's file open: replacing or removing files under it would leave a mixed install.
!define GAME_MUTEX "Local\yontaku.single-instance"

LangString GameRunning ${LANG_JAPANESE} "４択クイズが起動しています。ゲームを終了してから「再試行」を押してください。$\r$\n「キャンセル」を押すと、何も変えずに終わります。"
LangString GameRunning ${LANG_ENGLISH} "４択クイズ (Yontaku) is running. Close the game, then press Retry.$\r$\nCancel ends here and changes nothing."

; Goes on once no game runs. While one runs, asks the player to close it (Retry) or to stop
; (Cancel); run silently (/S) it stops at once. Stopping changes nothing and ends with status 2.
Function RequireGameClosed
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
