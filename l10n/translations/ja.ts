<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>マイクラウド</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>受信トレイ</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>ネットワークストレージ</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>同期とバックアップ</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>ミュージック</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>ビデオ</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>転送はまだありません</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>近くのデバイス</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>受信</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>近くのデバイスからファイルを受け取ります</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>最近の転送</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>ファイルを送信</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>ファイルまたはフォルダーを選択します</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>お使いのデバイス間で、ファイルを安全に共有できます。</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>クラウドにアップロード</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>クイックアクセス</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>フォルダーを開けませんでした。</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>受信フォルダー</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>転送中</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>一時停止中 — 再接続しています</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>承認待ち</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>待機中</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>拒否</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>拒否されました</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>同じネットワーク上のブラウザーでこのリンクを開いてください。このウィンドウが開いている間だけ有効です。</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>先に共有するファイルを選択してください。</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>このリンクは暗号化されていません。信頼できるネットワークでのみ使用してください。</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>メッセージを追加</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>メッセージを入力</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>メッセージを読む</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>このメッセージは利用できなくなりました。</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>説明</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>送信モード</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>リンクで共有</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>Tandelo を使っていない人も、同じネットワーク上のブラウザーから選択した項目をダウンロードできます。</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>複数の宛先</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>同じ選択内容を複数のデバイスに 1 台ずつ順に送信します。選択内容はそのまま残ります。</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>1 つの宛先</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>1 台のデバイスに送信します。転送が完了すると、選択内容はクリアされます。</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>クリップボードに送信できるテキストがありません。</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>ファイル数：{count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>すべて削除</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>サイズ：{size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>選択した項目</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>選択した項目のサイズが大きすぎます。</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>アプリパッケージ</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>送信モード</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>何を送信しますか？</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>共有されたコンテンツを追加できませんでした。</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>この種類の受信ファイルはありません</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>ファイルの受信を待っています</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>ペアリング</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>デバイスが見つかりませんか？相手のデバイスで Tandelo の画面を開いたままにし、ローカルネットワークへのアクセスを許可してから、更新してください。</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>このバージョンでは、デバイスの検出はまだ有効になっていません。</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>同じ Wi-Fi ネットワークに接続している別のデバイスで Tandelo を開いてください。</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>近くのデバイスを探しています…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>近くのデバイスに「{name}」として表示されます</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>デバイスの検出を開始できませんでした</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>Tandelo にローカルネットワークの使用が許可されていることを確認してから、もう一度お試しください。</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>デバイスが見つかりません</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>お気に入りのデバイスはまだありません。</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>フィンガープリント</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>セキュアな ID を利用できません</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>セキュリティキーを作成または読み取れなかったため、このデバイスをネットワーク上に公開できません。</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>ローカルネットワークに接続されていません</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>相手のデバイスと同じ Wi-Fi または有線ネットワークに接続してください。モバイルホットスポットも使用できます。</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>ペアリングされていません</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>不明なデバイス</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>確認しています…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>ID が一致しません</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>接続可能</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>接続不可</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>このデバイス</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>ペアリング済み</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>両方のデバイスに表示されたフィンガープリントを比較してください。完全に一致する場合にのみペアリングしてください。</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>一致しています — ペアリングする</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>{name}とペアリングしました</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>このデバイスが ID を証明するのを待っています…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>相手のデバイスでこの QR コードをスキャンすると、このデバイスを確認できます。</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>{name}とペアリング</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>ペアリングを解除</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>例：{example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation>ハッシュタグ</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>アドレスが無効です。</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>このアドレスで応答した Tandelo デバイスはありません。</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>このデバイス：{addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>アドレスを入力</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>Wi-Fi がデバイス間の通信をブロックしている可能性があります（アクセスポイントの分離またはクライアントの分離）。ルーターの設定でこの機能をオフにしてください。ゲストネットワークでは多くの場合オンになっています。VPN やファイアウォールが Tandelo をブロックしていることもあります（ポート {port}）。</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>デバイス同士が検出も接続もできない</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>すべてのデバイスを同じ Wi-Fi に接続し、それぞれで Tandelo を開いたままにして、ローカルネットワークへのアクセスを許可してください。相手のデバイスのアドレスを入力することもできます。それで接続できた場合は、お気に入りに追加してください。</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>このデバイスから他のデバイスが見つからない</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>トラブルシューティング</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>履歴を消去</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>一覧が消去されます。受信したファイルはこのデバイスに残ります。</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>すべての状態</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>受信</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>送信</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>詳細設定</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>フォルダーを変更</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>デバイス名</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>近くのデバイスに表示される名前</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>有効なデバイス名を入力してください。</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>転送は常に暗号化されます</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>このフォルダーは使用できません。「ダウンロード」または「ドキュメント」内のフォルダーを選択してください。</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>システムの既定値</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>ヘルプセンター</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>メールでのサポート</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>利用規約</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo はサーバーを使用しません。ファイルが Tandelo のインフラストラクチャを経由することはありません。</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>信頼済みのデバイスからは自動で受け入れる</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>ペアリングしたデバイスからのファイルは、確認なしで保存されます。</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>受信を一時停止</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>受信する転送はすべて拒否されます。</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>このアプリについて</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>アニメーション</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>アプリのフォルダーを使用</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>「ダウンロード」を使用</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>バージョン {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>ライセンスを表示</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>サーバーを追加</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>先に別のサーバーを追加してください。</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>SMB 2/3、SFTP、HTTPS WebDAV のサーバーを追加できます。</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>サーバーを追加</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>ユーザー名またはパスワードが正しくありません。</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>バイト</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>サーバー証明書は信頼されていません。</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>サーバー証明書が変更されました。サーバーを編集し、証明書を確認してから、もう一度信頼してください。</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>このデバイスではサーバーを検証できません。フィンガープリントをサーバー側に表示されているものと比較してください。受け入れられるのはこの証明書のみです。</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>この証明書を信頼しますか？</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>クラウドフォルダー</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>先にクラウドアカウントを接続してください。</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>接続名</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>サーバーにコピー</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>このフォルダーまたはファイルへのアクセス許可がありません。</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>サーバーを検索</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>サーバーを編集</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>フォルダーは空です</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>操作を完了できませんでした。</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>検証済みのホストキーの SHA256 フィンガープリント</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>保存する前に、信頼できる情報源と照合してください</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>クラウドから</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>ホスト名または IP アドレス</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>サーバーの ID（SSH フィンガープリント）が一致しません。接続する前に確認してください。</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>HTTPS 証明書の検証が必要です。</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>ファイルが最後まで届きませんでした。もう一度お試しください。</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>名前、サーバー、ポート、共有、フィンガープリントを確認してください。</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>SSH 秘密キーを選択</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>SSH キーを読み取れませんでした。ファイルとパスフレーズを確認してください。</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>キーのパスフレーズ（ある場合）</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>SSH キーの準備ができました</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>新しいパスワード（変更しない場合は空欄）</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>このネットワーク上に公開されている SMB サーバーはありません。</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>接続済みのサーバーはありません</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>パスワードを入力してください。サーバーまたはユーザーを変更した場合は、もう一度入力する必要があります。</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>プロトコル</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>この保存済みの接続を削除しますか？</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>ルートパス（省略可）</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>保存済みのサーバー</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>このサーバーを検索</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>検索できなかったフォルダーがあるため、一部の結果が表示されていない可能性があります。</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>SMB サーバー</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>SSH ホストキーのフィンガープリントが必要です。</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>SMB 共有</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2 では署名が必須ですが、ファイルの内容は暗号化されません。SMB 3 をお勧めします。</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>SMB 3 の暗号化と署名が必須です。</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>ネットワークストレージ</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>信頼する</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>サーバーに接続できませんでした。アドレスと、サーバーの電源が入っていることを確認してください。</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>クラウドアカウント</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>先に別のクラウドアカウントを接続してください。</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>クラウドにコピー</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>ダウンロード / エクスポート</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>ファイルの操作</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>ローカル転送は利用できません。</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>その名前は既に使われています。</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>クラウドに接続できませんでした。接続状況を確認して、もう一度お試しください。</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>このフォルダーにはファイルがありません。</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>このアカウントの OneDrive が見つかりませんでした。このアカウントで一度 onedrive.live.com にサインインしてから、もう一度お試しください。</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>このバージョンでは、{provider} への接続はまだ利用できません。</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>まだ利用できません</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>お使いのクラウドストレージに、このデバイスから直接接続します。Tandelo のサーバーは一切経由しません。</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>デバイスに送信</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>セッションの有効期限が切れました。プロバイダーのカードを選択して、もう一度接続してください。</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>ストレージがいっぱいです。</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>クラウド転送</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>{size} 使用中</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>アプリの起動中は自動で実行</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>自動同期は Tandelo の起動中にのみ実行されます。受信側のデバイスでは引き続き承認が必要です。</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>既に実行中です。</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>クリップボードを共有</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>クラウド</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>クラウドフォルダー ID（空欄 = ルート）</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>件コピー済み</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>同期プロファイルを編集</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>同期プロファイルはありません</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>ローカルフォルダー、NAS、クラウドアカウント、またはモバイルの写真ライブラリを選択してください。</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>コピーされなかったファイル</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>ファイルの読み取りまたは書き込みができませんでした。</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>フォルダーのパス（空欄 = ルート）</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>開始時刻（0–23 時）</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>ローカルフォルダー</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>充電器への接続を待っています。</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>Wi-Fi への接続を待っています。</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>一方のフォルダーをもう一方のフォルダーの中に置くことはできません。</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>新しい同期</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>新しい同期プロファイル</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>設定された時間帯外です。</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>必要なデバイスが近くにありません。</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>許可された写真とビデオのみが対象です。ライブラリから削除されることはありません。</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>システム設定で写真へのアクセスを許可してください。</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>写真とビデオ</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>このフォルダーにはアプリ自体のデータが保存されているため、同期できません。</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>最近の同期</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>この同期プロファイルと変更インデックスを削除しますか？ファイルは削除されません。</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>必須とする近くのデバイスのフィンガープリント（省略可）</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>今すぐ実行</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>スキップ済み</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>同期元</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>同期先</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>双方向の同期</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>終了時刻（1–24 時）</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>同期元と同期先に別々のフォルダーを選択し、有効な時刻を指定してください。</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>バージョン</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>Wi-Fi 接続時のみ</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>追加されたファイル</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>指定なし</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>1 日 1 回</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>バックアップ先</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>頻度</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>1 時間ごと</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>前回のバックアップ</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>まだバックアップしていません</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>先にクラウドアカウントまたは NAS サーバーを追加してください。</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>バックアップしています…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>先にバックアップの対象と保存先を選択してください。</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>6 時間ごと</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>ピクチャフォルダー</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>Tandelo の起動中に、新しい写真とビデオをコピーします。オフにしても、作成済みのバックアップは残ります。</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>時間帯</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>自動バックアップ</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>ビデオ</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>週 1 回</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>バックアップの対象</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>フォルダーをコピー</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>このデバイス上のフォルダー</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>フォルダーをコピーしました</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>コピー先</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>受信したファイルはありません</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>すべてのファイルへのアクセスを許可</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>APK やドキュメントも送信できるようになります。Tandelo はファイルを読み取るだけです。</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>テレビの設定でオンにしてください：アプリ &gt; インストール済みアプリを管理 &gt; Tandelo &gt; 権限。</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>ここには送信できるものがありません。</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>この Android バージョンでは、他のアプリの写真、ビデオ、音楽のみが表示されます。</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>このテレビには写真、ビデオ、音楽が見つかりません。</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>このフォルダーを送信</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>テレビのストレージ</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>USB ストレージ</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>システムのファイル選択</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>選択した項目を使用</translation>
    </message>
</context>
</TS>
