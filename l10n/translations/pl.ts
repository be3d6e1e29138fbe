<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>Moje chmury</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>Odebrane</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>Dyski sieciowe</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>Synchronizacja i kopie zapasowe</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>Zdjęcia</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>Filmy</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>Nie ma jeszcze transferów</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>Urządzenia w pobliżu</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>Odbierz pliki z urządzenia w pobliżu</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>Ostatnie transfery</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>Wyślij pliki</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>Wybierz pliki lub folder</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>Bezpiecznie przesyłaj pliki między swoimi urządzeniami.</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>Prześlij do chmury</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>Witaj</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>Szybki dostęp</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>Nie udało się otworzyć folderu.</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>Folder odebranych plików</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>Przesyłanie</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>Ukończono</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>Wstrzymano — ponowne łączenie</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>Oczekiwanie na zgodę</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>W kolejce</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>Odrzuć</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>Odrzucono</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>Otwórz ten link w przeglądarce w tej samej sieci. Działa, dopóki to okno jest otwarte.</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>Najpierw wybierz pliki do udostępnienia.</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>Link nie jest szyfrowany. Używaj go tylko w zaufanych sieciach.</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>Dodaj wiadomość</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>Napisz wiadomość</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>Przeczytaj wiadomość</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>Wiadomość nie jest już dostępna.</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>Wyjaśnienie</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>Tryby wysyłania</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>Udostępnij przez link</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>Osoby bez Tandelo mogą pobrać wybrane pliki w przeglądarce w tej samej sieci.</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>Wielu odbiorców</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>Wysyła ten sam wybór kolejno do kilku urządzeń. Wybór pozostaje zachowany.</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>Jeden odbiorca</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>Wysyła do jednego urządzenia. Po zakończeniu transferu wybór jest czyszczony.</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>W schowku nie ma tekstu do wysłania.</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>Liczba plików: {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>Rozmiar: {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>Wybrane</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>Wybór jest zbyt duży.</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>Pakiet aplikacji</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>Tryb wysyłania</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>Co chcesz wysłać?</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>Nie udało się dodać udostępnionej zawartości.</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>Brak odebranych plików tego rodzaju</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>Oczekiwanie na pliki</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>Sparuj</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>Nie widzisz urządzenia? Pozostaw na nim otwarty ekran Tandelo, zezwól na dostęp do sieci lokalnej, a potem odśwież listę.</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>Wykrywanie urządzeń nie jest jeszcze dostępne w tej wersji.</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>Otwórz Tandelo na innym urządzeniu połączonym z tą samą siecią Wi-Fi.</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>Wyszukiwanie urządzeń w pobliżu…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>Widoczne dla urządzeń w pobliżu jako {name}</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>Nie udało się uruchomić wykrywania urządzeń</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>Sprawdź, czy Tandelo ma dostęp do sieci lokalnej, i spróbuj ponownie.</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>Nie znaleziono urządzeń</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>Nie ma jeszcze ulubionych urządzeń.</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>Odcisk palca</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>Bezpieczna tożsamość jest niedostępna</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>Tego urządzenia nie można ogłosić w sieci, ponieważ nie udało się utworzyć ani odczytać jego klucza zabezpieczeń.</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>Brak połączenia z siecią lokalną</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>Połącz się z tą samą siecią Wi-Fi lub przewodową co drugie urządzenie. Hotspot też wystarczy.</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>Niesparowane</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>Nieznane urządzenie</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>Niezgodność tożsamości</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>Osiągalne</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>Nieosiągalne</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>To urządzenie</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>Sparowane</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>Porównaj odciski palca na obu urządzeniach. Sparuj je tylko wtedy, gdy są identyczne.</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>Zgadzają się — sparuj</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>Sparowano z {name}</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>Oczekiwanie, aż to urządzenie potwierdzi swoją tożsamość…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>Drugie urządzenie może zeskanować ten kod QR, aby zweryfikować to urządzenie.</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>Sparuj z {name}</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>Usuń parowanie</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>Przykład: {example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation>Hasztag</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>Nieprawidłowy adres.</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>Pod tym adresem nie odpowiedziało żadne urządzenie Tandelo.</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>To urządzenie: {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>Wpisz adres</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>Twoja sieć Wi-Fi może blokować ruch między urządzeniami (izolacja punktu dostępu lub klientów). Wyłącz tę funkcję w ustawieniach routera; w sieciach dla gości jest często włączona. VPN lub zapora sieciowa również mogą blokować Tandelo (port {port}).</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>Urządzenia nie mogą się wzajemnie znaleźć ani połączyć</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>Połącz wszystkie urządzenia z tą samą siecią Wi-Fi, pozostaw na nich otwarte Tandelo i zezwól na dostęp do sieci lokalnej. Możesz też wpisać adres drugiego urządzenia. Jeśli to zadziała, dodaj je do ulubionych.</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>To urządzenie nie może znaleźć innych urządzeń</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>Rozwiązywanie problemów</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>Lista zostanie wyczyszczona. Odebrane pliki pozostaną na tym urządzeniu.</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>Dowolny stan</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>Przychodzące</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>Wychodzące</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>Nazwa widoczna dla urządzeń w pobliżu</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>Wpisz prawidłową nazwę urządzenia.</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>Transfery są zawsze szyfrowane</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>Nie można użyć tego folderu. Wybierz folder w folderze Pobrane lub Dokumenty.</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>Język systemu</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>Centrum pomocy</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>Pomoc przez e-mail</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>Warunki korzystania</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo nie korzysta z żadnych serwerów. Twoje pliki nigdy nie przechodzą przez infrastrukturę Tandelo.</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>Automatycznie akceptuj z zaufanych urządzeń</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>Pliki ze sparowanych urządzeń są zapisywane bez pytania.</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>Wstrzymaj odbieranie</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>Każdy przychodzący transfer jest odrzucany.</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>Animacje</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>Prywatność</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>Użyj folderu aplikacji</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>Użyj folderu Pobrane</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>Wersja {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>Wyświetl licencje</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>Dodaj serwer</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>Najpierw dodaj inny serwer.</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>Dodaj serwer SMB 2/3, SFTP lub HTTPS WebDAV.</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>Dodaj serwer</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>Nazwa użytkownika lub hasło nie zostały zaakceptowane.</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>bajtów</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>Certyfikat serwera nie jest zaufany.</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>Certyfikat serwera się zmienił. Edytuj serwer i sprawdź certyfikat, zanim znów mu zaufasz.</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>To urządzenie nie może zweryfikować serwera. Porównaj odcisk palca z odciskiem na swoim serwerze. Akceptowany będzie tylko ten certyfikat.</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Zaufać temu certyfikatowi?</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>Folder w chmurze</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>Najpierw połącz konto w chmurze.</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>Nazwa połączenia</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>Kopiuj na serwer</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>Nie masz uprawnień do tego folderu lub pliku.</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>Znajdź serwery</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>Edytuj serwer</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>Folder jest pusty</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>Nie udało się wykonać operacji.</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>Zweryfikowany odcisk palca SHA256 klucza hosta</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>Przed zapisaniem porównaj go z zaufanym źródłem</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>Z chmury</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>Host lub adres IP</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>Tożsamość serwera (odcisk palca SSH) się nie zgadza. Zweryfikuj ją przed połączeniem.</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>Wymagana jest weryfikacja certyfikatu HTTPS.</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>Plik nie dotarł w całości. Spróbuj ponownie.</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>Sprawdź nazwę, serwer, port, udział lub odcisk palca.</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>Wybierz klucz prywatny SSH</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>Nie udało się odczytać klucza SSH. Sprawdź plik i jego hasło.</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>Hasło klucza (jeśli jest)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>Klucz SSH jest gotowy</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>Nowe hasło (pozostaw puste, aby zachować obecne)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>Żaden serwer SMB nie ogłasza się w tej sieci.</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>Brak połączonych serwerów</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>Wpisz hasło. Jest wymagane ponownie, gdy zmieni się serwer lub użytkownik.</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>Numer portu</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>Protokół</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>Usunąć to zapisane połączenie?</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>Ścieżka główna (opcjonalnie)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>Zapisane serwery</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>Szukaj na tym serwerze</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>Niektóre foldery nie zostały przeszukane, więc może brakować wyników.</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>Serwery SMB</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>Wymagany jest odcisk palca klucza hosta SSH.</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>Udział SMB</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2 wymaga podpisywania; zawartość plików nie jest szyfrowana. Zalecany jest protokół SMB 3.</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>Wymagane jest szyfrowanie i podpisywanie SMB 3.</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>Dyski sieciowe</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>Zaufaj</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>Nie udało się połączyć z serwerem. Sprawdź adres i czy serwer jest włączony.</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>Konta w chmurze</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>Najpierw połącz inne konto w chmurze.</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>Kopiuj do chmury</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>Pobierz / eksportuj</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>Działania na pliku</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>Transfer lokalny jest niedostępny.</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>Ta nazwa jest już używana.</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>Nie udało się połączyć z chmurą. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>W tym folderze nie ma plików.</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>Nie znaleziono usługi OneDrive dla tego konta. Zaloguj się raz na tym koncie w witrynie onedrive.live.com, a następnie spróbuj ponownie.</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>Połączenie z {provider} nie jest jeszcze dostępne w tej wersji.</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>Jeszcze niedostępne</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>Usuń konto</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>Połącz własną chmurę bezpośrednio ze swojego urządzenia. Żaden serwer Tandelo nie pośredniczy w połączeniu.</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>Wyślij na urządzenie</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>Sesja wygasła. Wybierz kartę dostawcy, aby połączyć się ponownie.</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>Brak wolnego miejsca.</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>Transfer w chmurze</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>Prześlij</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>Zajęte: {size}</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>Automatycznie, gdy aplikacja jest otwarta</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>Automatyczna synchronizacja działa tylko wtedy, gdy Tandelo jest otwarte. Urządzenia odbierające nadal muszą wyrazić zgodę.</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>Już trwa.</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>Udostępnij schowek</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>Chmura</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>ID folderu w chmurze (puste = katalog główny)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>Ukończono</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>skopiowanych</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>Edytuj profil synchronizacji</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>Brak profili synchronizacji</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>Wybierz folder lokalny, NAS, konto w chmurze lub bibliotekę zdjęć telefonu.</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>Nieskopiowane pliki</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>Nie udało się odczytać lub zapisać pliku.</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>Ścieżka folderu (puste = katalog główny)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>Od godziny (0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>Folder lokalny</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>Oczekiwanie na podłączenie ładowarki.</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>Oczekiwanie na Wi-Fi.</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>Żaden z tych dwóch folderów nie może znajdować się w drugim.</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>Nowa synchronizacja</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>Nowy profil synchronizacji</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>Poza zaplanowanymi godzinami.</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>Wymaganego urządzenia nie ma w pobliżu.</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>Tylko zdjęcia i filmy, do których udzielono dostępu; nic nie jest usuwane z biblioteki.</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>Zezwól na dostęp do zdjęć w ustawieniach systemu.</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>Zdjęcia i filmy</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>Ten folder zawiera dane samej aplikacji i nie może być synchronizowany.</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>Ostatnie synchronizacje</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>Usunąć ten profil synchronizacji i jego indeks zmian? Pliki zostaną zachowane.</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>Odcisk palca urządzenia, które musi być w pobliżu (opcjonalnie)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>Uruchom teraz</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>Pominięto</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>Cel</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>Synchronizacja dwukierunkowa</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>Do godziny (1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>Wybierz różne foldery źródłowy i docelowy oraz prawidłowe godziny.</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>wersji</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>Tylko Wi-Fi</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>Dodane pliki</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>O dowolnej porze</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>Raz dziennie</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>Miejsce kopii zapasowej</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>Jak często</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>Co godzinę</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>Ostatnia kopia zapasowa</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>Nie ma jeszcze kopii zapasowej</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>Najpierw dodaj konto w chmurze lub serwer NAS.</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>Wstrzymana</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>Zdjęcia</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>Tworzenie kopii zapasowej…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>Najpierw wybierz, co i dokąd kopiować.</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>Co 6 godzin</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>Folder Obrazy</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>Kopiuje nowe zdjęcia i filmy, gdy Tandelo jest otwarte. Po wyłączeniu kopie zapasowe zostają zachowane.</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>Pora dnia</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>Automatyczna kopia zapasowa</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>Filmy</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>Raz w tygodniu</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>Co kopiować</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>Kopiuj folder</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>Folder na tym urządzeniu</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>Skopiowano folder</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>Kopiuj do</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>Brak odebranych plików</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>Zezwól na dostęp do wszystkich plików</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>Aby wysyłać także pliki APK i dokumenty. Tandelo tylko je odczytuje.</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>Włącz to w ustawieniach telewizora: Aplikacje &gt; Zarządzaj zainstalowanymi aplikacjami &gt; Tandelo &gt; Uprawnienia.</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>Nie ma tu nic, co można wysłać.</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>W tej wersji Androida widać tylko zdjęcia, filmy i muzykę z innych aplikacji.</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>Na tym telewizorze nie znaleziono zdjęć, filmów ani muzyki.</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>Wyślij ten folder</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>Pamięć telewizora</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>Pamięć USB</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>Systemowy wybór plików</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>Użyj wybranych</translation>
    </message>
</context>
</TS>
