; SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
; SPDX-License-Identifier: GPL-3.0-or-later
;
; The installer: for the current user, into the user's own program folder
; without administrator rights, or for all users, into Program Files, by an
; administrator; each with its own Start-menu entry and entry in the
; installed programs' list, both removed again by the uninstaller with every
; file. It changes nothing while a file it would replace or remove is in use,
; and never reports a success it did not have: exit code 0 when done, 1 when
; the user cancelled, 2 when it refused (Zelvano running, Windows too old,
; no administrator rights, an old copy that would not go).
; makensis gets VERSION, EXE, LICENSE, README, NOTICES, ICON and OUTFILE with
; -D, and SIGN, a command that signs the file given in place, where the
; uninstaller and the installer are to be signed.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; The files' dates would make two builds differ; installed files get the
; date of their installation.
SetDateSave off
RequestExecutionLevel user
ManifestDPIAware true
; A file that cannot be replaced stops the installation (Retry or Cancel;
; silently: exit code 2), never skipped.
AllowSkipFiles off
!ifdef SIGN
    !uninstfinalize '"${SIGN}" "%1"'
    !finalize '"${SIGN}" "%1"'
!endif

!define PRODUCT Zelvano
!define PUBLISHER "Zelvano"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; What the installer puts into the program's folder, besides the
; uninstaller: each name given to MACRO.
!macro ForEachFile MACRO
    !insertmacro ${MACRO} zelvano.exe
    !insertmacro ${MACRO} LICENSE.txt
    !insertmacro ${MACRO} README.txt
    !insertmacro ${MACRO} THIRD-PARTY-NOTICES.txt
!macroend
; GetDpiForWindow, which the program imports, came with Windows 10 1607.
!define MIN_BUILD 14393

Name "${PRODUCT}"
OutFile "${OUTFILE}"
ShowInstDetails nevershow
ShowUninstDetails nevershow
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 ProductName "${PRODUCT}"
VIAddVersionKey /LANG=0 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 FileVersion "${VERSION}"
VIAddVersionKey /LANG=0 CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=0 FileDescription "${PRODUCT} Setup"
VIAddVersionKey /LANG=0 LegalCopyright "© 2026 Die Zelvano-Entwickler"
VIAddVersionKey /LANG=0 Comments "GNU General Public License, version 3 or later (GPL-3.0-or-later)"

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinVer.nsh
!include nsDialogs.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The GPL is no agreement to accept: the licence is shown, and "Next" goes on.
!define MUI_PAGE_HEADER_TEXT "$(LicenceHeader)"
!define MUI_PAGE_HEADER_SUBTEXT "$(LicenceSubheader)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenceBottom)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
Page custom ScopePage ScopePageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\zelvano.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first is the default where the user's language is neither.
!insertmacro MUI_LANGUAGE English
!insertmacro MUI_LANGUAGE German

LangString LicenceHeader ${LANG_ENGLISH} "License"
LangString LicenceHeader ${LANG_GERMAN} "Lizenz"
LangString LicenceSubheader ${LANG_ENGLISH} "Zelvano is free software."
LangString LicenceSubheader ${LANG_GERMAN} "Zelvano ist freie Software."
LangString LicenceBottom ${LANG_ENGLISH} "You may use, share and change Zelvano under these terms; there is nothing to accept. Click Next to continue."
LangString LicenceBottom ${LANG_GERMAN} "Sie dürfen Zelvano nach diesen Bedingungen benutzen, weitergeben und ändern; anzunehmen ist nichts. Klicken Sie auf Weiter, um fortzufahren."
LangString ScopeHeader ${LANG_ENGLISH} "Installation for"
LangString ScopeHeader ${LANG_GERMAN} "Installation für"
LangString ScopeSubheader ${LANG_ENGLISH} "Choose who will use Zelvano on this computer."
LangString ScopeSubheader ${LANG_GERMAN} "Wählen Sie, wer Zelvano auf diesem Computer benutzt."
LangString ScopeUser ${LANG_ENGLISH} "Just for &me (no administrator rights needed)"
LangString ScopeUser ${LANG_GERMAN} "Nur für &mich (ohne Administratorrechte)"
LangString ScopeAll ${LANG_ENGLISH} "For &all users of this computer (needs administrator rights)"
LangString ScopeAll ${LANG_GERMAN} "Für &alle Benutzer dieses Computers (braucht Administratorrechte)"
LangString Description ${LANG_ENGLISH} "Convert integers to hexadecimal and binary notation"
LangString Description ${LANG_GERMAN} "Ganze Zahlen in Hexadezimal- und Binärschreibweise umwandeln"
LangString OldWindows ${LANG_ENGLISH} "Zelvano needs Windows 10 version 1607 or later."
LangString OldWindows ${LANG_GERMAN} "Zelvano braucht Windows 10 Version 1607 oder neuer."
LangString NeedsAdmin ${LANG_ENGLISH} "Installing for all users needs administrator rights."
LangString NeedsAdmin ${LANG_GERMAN} "Die Installation für alle Benutzer braucht Administratorrechte."
LangString UnNeedsAdmin ${LANG_ENGLISH} "Removing Zelvano for all users needs administrator rights."
LangString UnNeedsAdmin ${LANG_GERMAN} "Das Entfernen von Zelvano für alle Benutzer braucht Administratorrechte."
LangString Running ${LANG_ENGLISH} "Zelvano is still running:$\r$\n$R9$\r$\n$\r$\nClose Zelvano, then choose Retry."
LangString Running ${LANG_GERMAN} "Zelvano läuft noch:$\r$\n$R9$\r$\n$\r$\nSchließen Sie Zelvano und wählen Sie dann Wiederholen."
LangString InUse ${LANG_ENGLISH} "This file is in use and cannot be changed:$\r$\n$R9$\r$\n$\r$\nClose the program that uses it, then choose Retry."
LangString InUse ${LANG_GERMAN} "Diese Datei wird benutzt und kann nicht geändert werden:$\r$\n$R9$\r$\n$\r$\nSchließen Sie das Programm, das sie benutzt, und wählen Sie dann Wiederholen."
LangString Stopped ${LANG_ENGLISH} "Nothing was changed."
LangString Stopped ${LANG_GERMAN} "Es wurde nichts geändert."
LangString OldCopy ${LANG_ENGLISH} "The copy of Zelvano in $R8 could not be removed; nothing else was changed."
LangString OldCopy ${LANG_GERMAN} "Die Kopie von Zelvano in $R8 ließ sich nicht entfernen; sonst wurde nichts geändert."
LangString NotRemoved ${LANG_ENGLISH} "These files could not be removed:"
LangString NotRemoved ${LANG_GERMAN} "Diese Dateien ließen sich nicht entfernen:"

; Whether the program is installed for all users ("all") or the current user
; ("current"), and whether the command line or an administrator's rights
; chose that.
Var Scope
Var ScopeGiven
Var InstdirGiven
Var Elevated
Var ScopeUserButton
Var ScopeAllButton

; Jumps to inuse, with the file in $R9, where the file NAME in the folder $R0
; is there and cannot be opened for writing.
!macro FileInUse NAME
    StrCpy $R9 "$R0\${NAME}"
    ${If} ${FileExists} $R9
        ClearErrors
        FileOpen $2 $R9 a
        IfErrors inuse
        FileClose $2
    ${EndIf}
!macroend

; Deletes the file NAME from $INSTDIR; where it stays, adds it to $R7.
!macro RemoveFile NAME
    Delete "$INSTDIR\${NAME}"
    ${If} ${FileExists} "$INSTDIR\${NAME}"
        StrCpy $R7 "$R7$\r$\n$INSTDIR\${NAME}"
    ${EndIf}
!macroend

; The functions that both the installer and the uninstaller use, once with
; each prefix.
!macro SharedFunctions un

; Sets $Elevated to 1 where the process has an administrator's full rights.
Function ${un}ReadElevation
    StrCpy $Elevated 0
    System::Call 'advapi32::OpenProcessToken(p -1, i 8, *p .r1)i.r0'
    ${If} $0 <> 0
        ; TokenElevation
        System::Call 'advapi32::GetTokenInformation(p r1, i 20, *i .r2, i 4, *i .r3)i.r0'
        ${If} $0 <> 0
        ${AndIf} $2 <> 0
            StrCpy $Elevated 1
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r1)'
    ${EndIf}
FunctionEnd

; Sets the shell folders and the registry root (SHCTX) of $Scope.
Function ${un}UseScope
    ${If} $Scope == all
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
FunctionEnd

; Starts this program again with an administrator's rights and the
; arguments in $R0, waits for it and quits with its exit code; where it
; cannot be started (the user said no), quits with exit code 1.
Function ${un}RunElevated
    System::Call `*(i 112, i 0x40, p $HWNDPARENT, w "runas", w "$EXEPATH", w "$R0", p 0, i 1, i 0, p 0, p 0, p 0, p 0, i 0, i 0, p 0, p 0)p.r1`
    System::Call 'shell32::ShellExecuteExW(p r1)i.r0'
    System::Call `*$1(i, i, p, p, p, p, p, i, i, p, p, p, p, i, i, p, p .r2)`
    System::Free $1
    ${If} $0 == 0
        SetErrorLevel 1
        Quit
    ${EndIf}
    HideWindow
    System::Call 'kernel32::WaitForSingleObject(p r2, i -1)'
    System::Call 'kernel32::GetExitCodeProcess(p r2, *i .r3)'
    System::Call 'kernel32::CloseHandle(p r2)'
    SetErrorLevel $3
    Quit
FunctionEnd

; Puts into $R9 the path of a zelvano.exe running from the folder in $R0,
; or "".
Function ${un}FindRunning
    StrCpy $R9 ""
    System::Alloc 16384
    Pop $1
    System::Call 'psapi::EnumProcesses(p r1, i 16384, *i .r2)i.r0'
    ${If} $0 <> 0
        IntOp $2 $2 / 4
        StrCpy $3 0
        ${DoWhile} $3 < $2
            IntOp $4 $3 * 4
            IntPtrOp $4 $1 + $4
            System::Call '*$4(i .r5)'
            ; PROCESS_QUERY_LIMITED_INFORMATION
            System::Call 'kernel32::OpenProcess(i 0x1000, i 0, i r5)p.r6'
            ${If} $6 P<> 0
                StrCpy $7 ""
                System::Call 'kernel32::QueryFullProcessImageNameW(p r6, i 0, w .r7, *i ${NSIS_MAX_STRLEN})i.r0'
                System::Call 'kernel32::CloseHandle(p r6)'
                ${If} $7 == "$R0\zelvano.exe"
                    StrCpy $R9 $7
                    ${ExitDo}
                ${EndIf}
            ${EndIf}
            IntOp $3 $3 + 1
        ${Loop}
    ${EndIf}
    System::Free $1
FunctionEnd

; Waits until no Zelvano runs from the folder in $R0 and every file of
; ours there can be changed: each time it finds one, it names it and asks
; for Retry or Cancel; Cancel (and every silent run) stops with exit code 2
; before anything has changed.
Function ${un}WaitUntilFree
    ${Do}
        Call ${un}FindRunning
        ${If} $R9 != ""
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(Running)" /SD IDCANCEL IDRETRY again
            Goto stop
        ${EndIf}
        ; A running program cannot be opened for writing; nor can any
        ; other file in use without sharing.
        !insertmacro ForEachFile FileInUse
        ; (but for the uninstaller that runs from there itself)
        ${If} $EXEDIR != $R0
            !insertmacro FileInUse uninstall.exe
        ${EndIf}
        Return
      inuse:
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(InUse)" /SD IDCANCEL IDRETRY again
        Goto stop
      again:
    ${Loop}
  stop:
    SetErrorLevel 2
    DetailPrint "$(Stopped)"
    Abort "$(Stopped)"
FunctionEnd

!macroend
!insertmacro SharedFunctions ""
!insertmacro SharedFunctions "un."

Function .onInit
    ${IfNot} ${AtLeastWin10}
    ${OrIfNot} ${AtLeastBuild} ${MIN_BUILD}
        MessageBox MB_OK|MB_ICONSTOP "$(OldWindows)" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    Call ReadElevation
    ; /D=, which NSIS takes off the command line, has set $INSTDIR.
    StrCpy $InstdirGiven 0
    ${If} $INSTDIR != ""
        StrCpy $InstdirGiven 1
    ${EndIf}
    ${GetParameters} $R1
    StrCpy $ScopeGiven 1
    ClearErrors
    ${GetOptions} $R1 /ALLUSERS $0
    ${IfNot} ${Errors}
        StrCpy $Scope all
    ${Else}
        ClearErrors
        ${GetOptions} $R1 /CURRENTUSER $0
        ${IfNot} ${Errors}
            StrCpy $Scope current
        ${Else}
            ; Run as an administrator (or by a deployment tool as SYSTEM):
            ; for all users; otherwise for the current user.
            StrCpy $ScopeGiven 0
            StrCpy $Scope current
            ${If} $Elevated = 1
                StrCpy $Scope all
            ${EndIf}
        ${EndIf}
    ${EndIf}
    ${If} $ScopeGiven = 1
    ${AndIf} $Scope == all
        Call RequireElevation
    ${EndIf}
    Call SetScopeFolder
FunctionEnd

; A run for all users without an administrator's rights starts again with
; them, asking Windows for them; a silent run asks nobody and stops, as does
; a run that was started again and still has not got them.
Function RequireElevation
    ${If} $Elevated = 1
        Return
    ${EndIf}
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 /ELEVATED $0
    ${If} ${Silent}
    ${OrIfNot} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "$(NeedsAdmin)" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    StrCpy $R0 "$R0 /ALLUSERS /ELEVATED"
    ${If} $InstdirGiven = 1
        StrCpy $R0 "$R0 /D=$INSTDIR"
    ${EndIf}
    Call RunElevated
FunctionEnd

; $INSTDIR for the scope, unless /D= gave it: where this scope's copy is,
; or the scope's program folder.
Function SetScopeFolder
    Call UseScope
    ${If} $InstdirGiven = 1
        Return
    ${EndIf}
    ReadRegStr $INSTDIR SHCTX "${UNINSTALL_KEY}" InstallLocation
    ${If} $INSTDIR != ""
        Return
    ${EndIf}
    ${If} $Scope == all
        StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
    ${Else}
        ; FOLDERID_UserProgramFiles, where per-user programs go since Windows 7.
        StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
    ${EndIf}
FunctionEnd

Function ScopePage
    ${If} $ScopeGiven = 1
        Abort
    ${EndIf}
    !insertmacro MUI_HEADER_TEXT "$(ScopeHeader)" "$(ScopeSubheader)"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateRadioButton} 0 20u 100% 12u "$(ScopeUser)"
    Pop $ScopeUserButton
    ${NSD_AddStyle} $ScopeUserButton ${WS_GROUP}
    ${NSD_CreateRadioButton} 0 40u 100% 12u "$(ScopeAll)"
    Pop $ScopeAllButton
    ${If} $Scope == all
        ${NSD_Check} $ScopeAllButton
    ${Else}
        ${NSD_Check} $ScopeUserButton
    ${EndIf}
    nsDialogs::Show
FunctionEnd

Function ScopePageLeave
    ${NSD_GetState} $ScopeAllButton $0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $Scope all
        Call RequireElevation
    ${Else}
        StrCpy $Scope current
    ${EndIf}
    Call SetScopeFolder
FunctionEnd

Section
    Call UseScope
    ; Another folder of this scope's copy is removed; first nothing of it,
    ; nor of the folder chosen, may be in use.
    ReadRegStr $R8 SHCTX "${UNINSTALL_KEY}" InstallLocation
    ${If} $R8 == $INSTDIR
        StrCpy $R8 ""
    ${EndIf}
    StrCpy $R0 $INSTDIR
    Call WaitUntilFree
    ${If} $R8 != ""
        StrCpy $R0 $R8
        Call WaitUntilFree
        Call RemoveOldCopy
    ${EndIf}

    Call FindCreatedFolder
    SetOutPath "$INSTDIR"
    File "/oname=zelvano.exe" "${EXE}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    File "/oname=README.txt" "${README}"
    File "/oname=THIRD-PARTY-NOTICES.txt" "${NOTICES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\zelvano.exe" "" "$INSTDIR\zelvano.exe" 0 \
        SW_SHOWNORMAL "" "$(Description)"

    ; The uninstaller is told the scope.
    StrCpy $0 CURRENTUSER
    ${If} $Scope == all
        StrCpy $0 ALLUSERS
    ${EndIf}
    WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayName "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" Publisher "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\zelvano.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" CreatedFolder "$R6"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe" /$0'
    Call QuietUninstallCommand
    WriteRegStr SHCTX "${UNINSTALL_KEY}" QuietUninstallString $1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoModify 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoRepair 1
    ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" EstimatedSize $1
    ; SYSTEMTIME: year, month, day of the week, day
    System::Call '*(&i2, &i2, &i2, &i2, &i2, &i2, &i2, &i2)p.r1'
    System::Call 'kernel32::GetLocalTime(p r1)'
    System::Call '*$1(&i2 .r2, &i2 .r3, &i2, &i2 .r4)'
    System::Free $1
    IntFmt $3 "%02u" $3
    IntFmt $4 "%02u" $4
    WriteRegStr SHCTX "${UNINSTALL_KEY}" InstallDate "$2$3$4"
SectionEnd

; Puts into $1 the quiet uninstall command of the scope's switch in $0.
; NSIS's uninstaller returns at once and goes on from a copy in the
; temporary folder, unless run in place (_?=), where it cannot remove its own
; file; so the command runs it in place through cmd.exe, which waits for it
; and then removes that file and the folder. A folder whose name cmd.exe
; would read as more than a name gets NSIS's own way.
Function QuietUninstallCommand
    StrCpy $1 '"$INSTDIR\uninstall.exe" /S /$0'
    StrLen $2 $INSTDIR
    ${For} $3 0 $2
        StrCpy $4 $INSTDIR 1 $3
        ${If} $4 == "%"
        ${OrIf} $4 == "&"
        ${OrIf} $4 == "^"
        ${OrIf} $4 == "|"
        ${OrIf} $4 == "<"
        ${OrIf} $4 == ">"
        ${OrIf} $4 == "("
        ${OrIf} $4 == ")"
            Return
        ${EndIf}
    ${Next}
    StrCpy $2 'rmdir "$INSTDIR" 2>nul'
    StrCpy $3 $INSTDIR
    ${If} $R6 != ""
        ${DoWhile} $3 != $R6
            ${GetParent} $3 $3
            ${IfThen} $3 == "" ${|} ${ExitDo} ${|}
            StrCpy $2 '$2 & rmdir "$3" 2>nul'
        ${Loop}
    ${EndIf}
    StrCpy $1 '"$SYSDIR\cmd.exe" /d /v:off /s /c ""$INSTDIR\uninstall.exe" /S /$0 _?=$INSTDIR& \
        if errorlevel 1 (exit /b 2) else (del /f /q "$INSTDIR\uninstall.exe" & $2 & \
        if exist "$INSTDIR\uninstall.exe" (exit /b 2) else (exit /b 0))"'
FunctionEnd

; Puts into $R6 the outermost folder that the installation into $INSTDIR
; creates, where it creates any: the uninstaller removes the folders up to
; it where they are empty. An installation into the folder of this scope's
; copy keeps what that one created.
Function FindCreatedFolder
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" InstallLocation
    ${If} $0 == $INSTDIR
        ReadRegStr $R6 SHCTX "${UNINSTALL_KEY}" CreatedFolder
        Return
    ${EndIf}
    StrCpy $R6 ""
    StrCpy $0 $INSTDIR
    ${DoUntil} ${FileExists} "$0\*.*"
        StrCpy $R6 $0
        ${GetParent} $0 $0
        ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
    ${Loop}
FunctionEnd

; Removes this scope's copy in the folder $R8 with its own uninstaller, run
; from a copy so that it can remove its own file; stops where any of it is
; left.
Function RemoveOldCopy
    ${If} ${FileExists} "$R8\uninstall.exe"
        InitPluginsDir
        CopyFiles /SILENT "$R8\uninstall.exe" "$PLUGINSDIR\old-uninstall.exe"
        StrCpy $0 CURRENTUSER
        ${If} $Scope == all
            StrCpy $0 ALLUSERS
        ${EndIf}
        ExecWait '"$PLUGINSDIR\old-uninstall.exe" /S /$0 _?=$R8' $1
        Delete "$PLUGINSDIR\old-uninstall.exe"
    ${EndIf}
    ${If} ${FileExists} "$R8\zelvano.exe"
    ${OrIf} ${FileExists} "$R8\uninstall.exe"
        MessageBox MB_OK|MB_ICONSTOP "$(OldCopy)" /SD IDOK
        SetErrorLevel 2
        Abort "$(OldCopy)"
    ${EndIf}
FunctionEnd

; Deletes the entry of this scope, where it names this folder's copy.
Function un.RemoveEntry
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" InstallLocation
    ${If} $0 == $INSTDIR
        DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${EndIf}
FunctionEnd

Function un.onInit
    Call un.ReadElevation
    ${GetParameters} $R1
    ClearErrors
    ${GetOptions} $R1 /ALLUSERS $0
    ${IfNot} ${Errors}
        StrCpy $Scope all
    ${Else}
        ClearErrors
        ${GetOptions} $R1 /CURRENTUSER $0
        ${IfNot} ${Errors}
            StrCpy $Scope current
        ${Else}
            ; Started without the entry's arguments: the scope whose entry
            ; names this folder.
            StrCpy $Scope current
            ReadRegStr $0 HKLM "${UNINSTALL_KEY}" InstallLocation
            ${If} $0 == $INSTDIR
                StrCpy $Scope all
            ${EndIf}
        ${EndIf}
    ${EndIf}
    Call un.UseScope
    ; As the installer: without an administrator's rights, ask for them
    ; once; silently, stop.
    ${If} $Scope == all
    ${AndIf} $Elevated = 0
        ClearErrors
        ${GetOptions} $R1 /ELEVATED $0
        ${If} ${Silent}
        ${OrIfNot} ${Errors}
            MessageBox MB_OK|MB_ICONSTOP "$(UnNeedsAdmin)" /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
        StrCpy $R0 "$R1 /ALLUSERS /ELEVATED _?=$INSTDIR"
        Call un.RunElevated
    ${EndIf}
FunctionEnd

Section Uninstall
    Call un.UseScope
    StrCpy $R0 $INSTDIR
    Call un.WaitUntilFree

    StrCpy $R7 ""
    !insertmacro ForEachFile RemoveFile
    ${If} $R7 != ""
        ; The entry stays, so that the uninstall can be run again.
        MessageBox MB_OK|MB_ICONSTOP "$(NotRemoved)$R7" /SD IDOK
        SetErrorLevel 2
        Abort "$(NotRemoved)$R7"
    ${EndIf}
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"

    ${If} $EXEDIR == $INSTDIR
        ; Run in place (_?=), as the entry's quiet command runs it: a running
        ; NSIS program can neither delete nor move its own file, so the
        ; command removes it and the folder once this has ended.
        Call un.RemoveEntry
        Return
    ${EndIf}
    ; Run from its copy in the temporary folder: the copy's start may still
    ; be ending the program that started it from this folder.
    StrCpy $1 0
    ${Do}
        Delete "$INSTDIR\uninstall.exe"
        ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
        ${OrIf} $1 >= 50
            ${ExitDo}
        ${EndIf}
        Sleep 100
        IntOp $1 $1 + 1
    ${Loop}
    ${If} ${FileExists} "$INSTDIR\uninstall.exe"
        MessageBox MB_OK|MB_ICONSTOP "$(NotRemoved)$\r$\n$INSTDIR\uninstall.exe" /SD IDOK
        SetErrorLevel 2
        Abort "$(NotRemoved)$\r$\n$INSTDIR\uninstall.exe"
    ${EndIf}
    ; Only if empty: a file the user put there stays, with its folder; so do
    ; the folders above it that the installation did not create.
    RMDir "$INSTDIR"
    ReadRegStr $R6 SHCTX "${UNINSTALL_KEY}" CreatedFolder
    StrCpy $0 $INSTDIR
    ${If} $R6 != ""
        ${DoWhile} $0 != $R6
            ${GetParent} $0 $0
            ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
            RMDir $0
        ${Loop}
    ${EndIf}
    Call un.RemoveEntry
SectionEnd
