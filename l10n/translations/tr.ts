<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>Bulutlarım</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>Cihazlar</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>Ana sayfa</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>Gelen kutusu</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>Ağ depolama</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>Eşitleme ve yedekleme</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>İndirilenler</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>Müzik</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>Fotoğraflar</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>Videolar</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>Henüz aktarım yok</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>Yakındaki cihazlar</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>Al</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>Yakındaki bir cihazdan dosya alın</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>Son aktarımlar</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>Dosya gönder</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>Dosya veya klasör seçin</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>Dosyalarınızı cihazlarınız arasında güvenle paylaşın.</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>Buluta yükle</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>Hoş geldiniz</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>Hızlı erişim</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>Klasör açılamadı.</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>Alınan dosyalar klasörü</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>Kabul et</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>Aktarılıyor</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>Duraklatıldı — yeniden bağlanılıyor</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>Onay bekleniyor</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>Sırada</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>Reddet</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>Reddedildi</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>Bu bağlantıyı aynı ağdaki bir tarayıcıda açın. Bağlantı, bu pencere açık olduğu sürece çalışır.</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>Önce paylaşılacak dosyaları seçin.</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>Bağlantı şifreli değil. Yalnızca güvendiğiniz ağlarda kullanın.</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>Mesaj ekle</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>Bir mesaj yazın</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>Mesajı oku</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>Mesaj artık kullanılamıyor.</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>Açıklama</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>Gönderme modları</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>Bağlantıyla paylaş</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>Tandelo kullanmayan kişiler, seçimi aynı ağdaki bir tarayıcıdan indirebilir.</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>Birden çok alıcı</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>Aynı seçimi birkaç cihaza sırayla gönderir. Seçim korunur.</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>Tek alıcı</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>Tek bir cihaza gönderir. Aktarım tamamlanınca seçim temizlenir.</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>Panoda gönderilecek metin yok.</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>Dosya sayısı: {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>Tümünü kaldır</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>Boyut: {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>Seçilenler</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>Seçim çok büyük.</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>Uygulama paketi</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>Dosya seç</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>Klasör seç</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>Medya</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>Gönderme modu</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>Ne göndermek istersiniz?</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>Paylaşılan içerik eklenemedi.</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>Bu türde alınan dosya yok</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>Dosyalar bekleniyor</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>Eşleştir</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>Cihaz görünmüyor mu? Tandelo’yu o cihazın ekranında açık tutun, yerel ağ erişimine izin verin ve ardından yenileyin.</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>Cihaz bulma bu sürümde henüz etkin değil.</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>Aynı Wi-Fi ağına bağlı başka bir cihazda Tandelo’yu açın.</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>Yakındaki cihazlar aranıyor…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>Yakındaki cihazlara «{name}» olarak görünüyor</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>Cihaz bulma başlatılamadı</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>Tandelo’nun yerel ağı kullanmasına izin verildiğinden emin olun ve yeniden deneyin.</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>Cihaz bulunamadı</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>Henüz sık kullanılan cihaz yok.</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>Sık kullanılanlar</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>Parmak izi</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>Güvenli kimlik kullanılamıyor</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>Güvenlik anahtarı oluşturulamadığı veya okunamadığı için bu cihaz ağda duyurulamıyor.</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>Yerel bir ağa bağlı değil</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>Diğer cihazla aynı Wi-Fi veya kablolu ağa bağlanın. Bir erişim noktası da işe yarar.</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>Eşleştirilmedi</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>Bilinmeyen cihaz</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>Kimlik uyuşmuyor</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>Erişilebilir</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>Erişilemiyor</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>Bu cihaz</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>Eşleştirildi</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>İki cihazdaki parmak izlerini karşılaştırın. Yalnızca aynıysalar eşleştirin.</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>Aynılar — eşleştir</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>{name} ile eşleşti</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>Bu cihazın kimliğini kanıtlaması bekleniyor…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>Diğer cihaz, bu cihazı doğrulamak için bu QR kodunu tarayabilir.</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>{name} ile eşleştir</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>Eşleştirmeyi kaldır</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>Örnek: {example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation># numarası</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>Geçersiz adres.</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>Bu adreste hiçbir Tandelo cihazı yanıt vermedi.</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>Bu cihaz: {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>IP adresi</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>Adres girin</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>Wi-Fi ağınız cihazlar arasındaki trafiği engelliyor olabilir (erişim noktası veya istemci yalıtımı). Bu özelliği yönlendirici ayarlarından kapatın; misafir ağlarında genellikle açıktır. Bir VPN veya güvenlik duvarı da Tandelo’yu engelleyebilir (bağlantı noktası {port}).</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>Cihazlar birbirini ne bulabiliyor ne de birbirine ulaşabiliyor</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>Tüm cihazları aynı Wi-Fi ağına bağlayın, Tandelo’yu hepsinde açık tutun ve yerel ağ erişimine izin verin. Diğer cihazın adresini de girebilirsiniz. Bu işe yararsa cihazı sık kullanılanlara ekleyin.</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>Bu cihaz başka cihaz bulamıyor</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>Sorun giderme</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>Geçmişi temizle</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>Liste temizlenir. Alınan dosyalar bu cihazda kalır.</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>Tüm durumlar</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>Gelen</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>Giden</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>Gelişmiş ayarlar</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>Klasörü değiştir</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>Cihaz adı</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>Yakındaki cihazlara gösterilen ad</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>Geçerli bir cihaz adı girin.</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>Aktarımlar her zaman şifrelenir</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>Bu klasör kullanılamaz. İndirilenler veya Belgeler içinde bir klasör seçin.</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>Yardım merkezi</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>Gizlilik politikası</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>E-posta desteği</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>Kullanım koşulları</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo hiçbir sunucu kullanmaz. Dosyalarınız asla Tandelo altyapısından geçmez.</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>Güvenilen cihazlardan otomatik kabul et</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>Eşleştirdiğiniz cihazlardan gelen dosyalar sorulmadan kaydedilir.</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>Almayı duraklat</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>Gelen her aktarım reddedilir.</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>Animasyonlar</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>Gizlilik</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>Uygulama klasörünü kullan</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>İndirilenler klasörünü kullan</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>Sürüm {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>Lisansları görüntüle</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>Sunucu ekle</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>Önce başka bir sunucu ekleyin.</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>SMB 2/3, SFTP veya HTTPS WebDAV ekleyin.</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>Sunucu ekle</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>Kullanıcı adı veya parola kabul edilmedi.</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>bayt</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>Sunucu sertifikasına güvenilmiyor.</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>Sunucu sertifikası değişti. Yeniden güvenmeden önce sunucuyu düzenleyip sertifikayı denetleyin.</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>Bu cihaz sunucuyu doğrulayamıyor. Parmak izini sunucunuzdakiyle karşılaştırın. Yalnızca bu sertifika kabul edilecek.</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Bu sertifikaya güvenilsin mi?</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>Bulut klasörü</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>Önce bir bulut hesabı bağlayın.</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>Bağlantı adı</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>Sunucuya kopyala</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>Bu klasör veya dosya için izniniz yok.</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>Sunucuları bul</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>Sunucuyu düzenle</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>Klasör boş</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>İşlem tamamlanamadı.</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>Doğrulanmış ana bilgisayar anahtarı SHA256 parmak izi</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>Kaydetmeden önce güvenilir bir kaynakla karşılaştırın</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>Buluttan</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>Ana bilgisayar veya IP adresi</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>Sunucu kimliği (SSH parmak izi) eşleşmiyor. Bağlanmadan önce doğrulayın.</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>HTTPS sertifika doğrulaması gerekli.</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>Dosya eksiksiz ulaşmadı. Yeniden deneyin.</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>Adı, sunucuyu, bağlantı noktasını, paylaşımı veya parmak izini denetleyin.</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>SSH özel anahtarı seç</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>SSH anahtarı okunamadı. Dosyayı ve parolasını denetleyin.</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>Anahtar parolası (varsa)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>SSH anahtarı hazır</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>Yeni parola (değiştirmemek için boş bırakın)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>Bu ağda kendini duyuran bir SMB sunucusu yok.</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>Bağlı sunucu yok</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>Parolayı girin. Sunucu veya kullanıcı değiştiğinde yeniden gerekir.</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>Bu kayıtlı bağlantı kaldırılsın mı?</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>Kök yol (isteğe bağlı)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>Kayıtlı sunucular</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>Bu sunucuda ara</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>Bazı klasörler aranmadı, bu nedenle sonuçlar eksik olabilir.</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>SMB sunucuları</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>SSH ana bilgisayar anahtarı parmak izi gerekli.</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>SMB paylaşımı</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2 imzalama gerektirir; dosya içerikleri şifrelenmez. SMB 3’ü tercih edin.</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>SMB 3 şifreleme ve imzalama gerekli.</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>Ağ depolama</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>Güven</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>Sunucuya ulaşılamadı. Adresi ve sunucunun açık olduğunu denetleyin.</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>Bulut hesapları</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>Önce başka bir bulut hesabı bağlayın.</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>Buluta kopyala</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>İndir / dışa aktar</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>Dosya işlemleri</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>Yerel aktarım kullanılamıyor.</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>Bu ad zaten kullanılıyor.</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>Buluta ulaşılamadı. Bağlantınızı denetleyip yeniden deneyin.</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>Yeni klasör</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>Bu klasörde dosya yok.</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>Bu hesap için OneDrive bulunamadı. Bu hesapla bir kez onedrive.live.com adresinde oturum açın, sonra yeniden deneyin.</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>{provider} bağlantısı bu sürümde henüz kullanılamıyor.</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>Henüz kullanılamıyor</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>Hesabı kaldır</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>Kendi bulut depolamanızı doğrudan cihazınızdan bağlayın. Bu işlemde hiçbir Tandelo sunucusu yer almaz.</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>Cihaza gönder</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>Oturumun süresi doldu. Yeniden bağlanmak için sağlayıcı kartını seçin.</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>Depolama alanı dolu.</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>Bulut aktarımı</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>Yükle</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>{size} kullanılıyor</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>Uygulama açıkken otomatik</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>Otomatik eşitleme yalnızca Tandelo açıkken çalışır. Alıcı cihazlar yine de onay ister.</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>Zaten çalışıyor.</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>Klasör seç</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>Panoyu paylaş</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>Bulut</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>Bulut klasörü kimliği (boş = kök)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>kopyalandı</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>Eşitleme profilini düzenle</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>Eşitleme profili yok</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>Yerel bir klasör, NAS, bulut hesabı veya mobil fotoğraf arşivi seçin.</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>Kopyalanmayan dosyalar</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>Bir dosya okunamadı veya yazılamadı.</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>Klasör yolu (boş = kök)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>Başlangıç saati (0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>Yerel klasör</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>Şarj cihazı bekleniyor.</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>Wi-Fi bekleniyor.</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>İki klasör birbirinin içinde olamaz.</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>Yeni eşitleme</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>Yeni eşitleme profili</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>Planlanan saatlerin dışında.</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>Gereken cihaz yakında değil.</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>Yalnızca izin verilen fotoğraflar ve videolar; arşivinizden hiçbir şey silinmez.</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>Sistem ayarlarından fotoğraflara erişim izni verin.</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>Fotoğraflar ve videolar</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>Bu klasör uygulamanın kendi verilerini içerir ve eşitlenemez.</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>Son eşitlemeler</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>Bu eşitleme profili ve değişiklik dizini kaldırılsın mı? Dosyalar korunur.</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>Yakında olması gereken cihazın parmak izi (isteğe bağlı)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>Şimdi çalıştır</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>Atlandı</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>Hedef</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>İki yönlü eşitleme</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>Bitiş saati (1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>Farklı kaynak ve hedef klasörler ile geçerli saatler seçin.</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>sürüm</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>Yalnızca Wi-Fi</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>Eklenen dosyalar</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>Herhangi bir saatte</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>Günde bir kez</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>Yedekleme konumu</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>Sıklık</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>Saatte bir</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>Son yedekleme</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>Henüz yedekleme yok</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>Önce bir bulut hesabı veya NAS sunucusu ekleyin.</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>Fotoğraflar</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>Yedekleniyor…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>Önce neyin nereye yedekleneceğini seçin.</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>6 saatte bir</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>Resimler klasörü</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>Tandelo açıkken yeni fotoğraf ve videoları kopyalar. Kapatmak yedeklerinizi silmez.</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>Günün saati</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>Otomatik yedekleme</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>Videolar</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>Haftada bir kez</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>Neler yedeklensin</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>Klasörü kopyala</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>Bu cihazdaki bir klasör</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>Klasör kopyalandı</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>Şuraya kopyala</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>Alınan dosya yok</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>Tüm dosyalara erişime izin ver</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>APK’ları ve belgeleri de göndermek için. Tandelo bunları yalnızca okur.</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>TV’nin ayarlarından açın: Uygulamalar &gt; Yüklü uygulamaları yönet &gt; Tandelo &gt; İzinler.</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>Burada gönderilebilecek bir şey yok.</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>Bu Android sürümü yalnızca diğer uygulamaların fotoğraflarını, videolarını ve müziklerini gösterir.</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>Bu TV’de fotoğraf, video veya müzik bulunamadı.</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>Bu klasörü gönder</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>TV depolama alanı</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>USB depolama</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>Sistem dosya seçicisi</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>Seçimi kullan</translation>
    </message>
</context>
</TS>
